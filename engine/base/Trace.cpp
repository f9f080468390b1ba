/*
 * Stamps event lines with the game clock and hands them to the registered sinks. Sinks, clock and
 * mute counters share one process-wide state. emit consults the mute count first, then formats the
 * line once for all sinks. TraceCapture is itself a sink that lives as long as its object, and its
 * queries work on lines with the stamp cut off.
 */
#include "engine/base/Trace.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {

namespace {
struct TraceState {
    std::map<int, Trace::Sink> sinks;
    int nextId = 1;
    double time = 0;
    int mutes = 0;
    int dropped = 0;
};

// Built on first call, so it is ready even for a sink added during static initialization.
TraceState& state() {
    static TraceState s;
    return s;
}
}  // namespace

int Trace::addSink(Sink sink) {
    // Ids only rise, even after removeAllSinks, so a stale id cannot remove a newer sink.
    int id = state().nextId++;
    state().sinks[id] = std::move(sink);
    return id;
}

void Trace::removeSink(int id) { state().sinks.erase(id); }
void Trace::removeAllSinks() { state().sinks.clear(); }
void Trace::setTime(double seconds) { state().time = seconds; }
double Trace::getTime() { return state().time; }

std::string Trace::format(double seconds, const std::string& category, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", seconds);
    return std::string(stamp) + " " + category + " " + text;
}

void Trace::emit(const std::string& category, const std::string& text) {
    // A muted line counts as dropped even when no sink is registered.
    if (state().mutes > 0) {
        ++state().dropped;
        return;
    }
    if (state().sinks.empty()) {
        return;
    }
    std::string line = format(state().time, category, text);
    // Copy so a sink may remove itself while being called.
    auto sinks = state().sinks;
    for (auto& entry : sinks) {
        entry.second(line);
    }
}

// Mutes nest by counting. Each remembers the shared total at its start, so an outer mute's
// dropped() includes lines lost during an inner one.
TraceMute::TraceMute() : _droppedBefore(state().dropped) { ++state().mutes; }
TraceMute::~TraceMute() { --state().mutes; }
int TraceMute::dropped() const { return state().dropped - _droppedBefore; }
bool TraceMute::isActive() { return state().mutes > 0; }

std::string Trace::number(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string s(buf);
    // Stripping stops at the decimal point, so 100 goes "100.000", "100.", "100" and keeps its own
    // zeros, and 2.5 ends as "2.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    // Small negatives round to this: -0.0001 prints as "-0.000" and is stripped to "-0".
    if (s == "-0") {
        s = "0";
    }
    return s;
}

std::string Trace::volume(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

TraceCapture::TraceCapture() {
    // The sink captures this, so the destructor has to remove it before the object goes away.
    _sinkId = Trace::addSink([this](const std::string& line) { _lines.push_back(line); });
}

TraceCapture::~TraceCapture() { Trace::removeSink(_sinkId); }

std::vector<std::string> TraceCapture::untimed() const {
    std::vector<std::string> out;
    for (const std::string& line : _lines) {
        // The stamp has no space in it, so the first one ends it: "1.250 log start" becomes "log
        // start".
        size_t space = line.find(' ');
        out.push_back(space == std::string::npos ? line : line.substr(space + 1));
    }
    return out;
}

std::vector<std::string> TraceCapture::texts(const std::string& category) const {
    std::vector<std::string> out;
    // The trailing space keeps category "log" from matching lines of "logic".
    std::string prefix = category + " ";
    for (const std::string& line : untimed()) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            out.push_back(line.substr(prefix.size()));
        }
    }
    return out;
}

bool TraceCapture::contains(const std::string& untimedLine) const {
    auto all = untimed();
    return std::find(all.begin(), all.end(), untimedLine) != all.end();
}

}  // namespace engine
