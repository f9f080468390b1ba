// Keeps standard error shut while the audio libraries probe the device, so their own messages
// (ALSA's, when there is no sound card) do not reach the player's terminal.
#pragma once

namespace host {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;
};

}  // namespace host
