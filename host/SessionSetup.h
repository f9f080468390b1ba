// What both modes do with the options before the game starts, and the figures at exit.
#pragma once

#include <string>

#include "host/HostOptions.h"

namespace host {

class FrameStats;
class GameSession;

// The data folder of a run that names none: the user's data folder.
std::string defaultDataDir();
// The pictures folder inside a data folder.
std::string picturesDirIn(const std::string& dataDir);
// Size, seed, house, assets and data folder from the options; pictures go to the data folder's.
void configureSession(GameSession& session, const HostOptions& options, const std::string& dataDir);
// A data folder the game cannot write is said once on standard error; the game goes on without
// keeping the player's progress. A scenario's own temporary folder is not checked here.
void reportUnwritableDataDir(const HostOptions& options);
// With --reset: the data folder's settings are set aside under a time stamp and the game starts
// over; said on standard error. False, with the reason said, when they could not be moved. A
// scenario's own temporary folder has nothing to set aside.
bool startOverIfAsked(const HostOptions& options);
// With --stats: the frame figures' line on standard error.
void reportStats(const HostOptions& options, const FrameStats& stats);

}  // namespace host
