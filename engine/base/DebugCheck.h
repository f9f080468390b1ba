// Checks for plain misuse of the engine, such as adding a null child or removing a node that is not
// a child. A check that fails hands its message to the misuse handler and the caller then refuses
// the call (it does nothing), so the tree is never left half changed.
#pragma once

namespace engine {

// Called with one line naming the misuse ("Node::addChild: the child is null").
using MisuseHandler = void (*)(const char* message);

// With debug checks on (the TULA_DEBUG_CHECKS build option) the handler writes the message to
// standard error and aborts; with them off there is no handler and misuse is only refused.
MisuseHandler defaultMisuseHandler();
// Installs a handler (null: refuse quietly) and returns the one it replaces.
MisuseHandler setMisuseHandler(MisuseHandler handler);
bool debugChecksOn();

// True when the condition holds; otherwise reports the misuse and returns false.
bool checkUsage(bool condition, const char* message);

}  // namespace engine
