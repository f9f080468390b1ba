// The trace: one line per event the game makes outside itself, "<time> <category> <text>".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Adds a sink; returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void removeAllSinks();

    // The game clock the lines are stamped with; the director sets it every frame.
    static void setTime(double seconds);
    static double getTime();

    static void emit(const std::string& category, const std::string& text);
    // Formats a line exactly as sinks receive it.
    static std::string format(double seconds, const std::string& category, const std::string& text);
    // Numbers as the trace and `print` write them: up to 3 decimals, no trailing zeros.
    static std::string number(double value);
    // Volumes: always two decimals.
    static std::string volume(double value);
};

// While one lives, emitted lines are dropped and counted: for reading ahead quietly what the game
// reads, and traces, again later.
class TraceMute {
public:
    TraceMute();
    ~TraceMute();
    TraceMute(const TraceMute&) = delete;
    TraceMute& operator=(const TraceMute&) = delete;
    // Lines dropped since this mute began.
    int dropped() const;
    static bool isActive();

private:
    int _droppedBefore;
};

// Collects trace lines while it lives; for tests.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    // Lines without their time stamp ("log initRoomContent 87").
    std::vector<std::string> untimed() const;
    // Lines of one category, text only.
    std::vector<std::string> texts(const std::string& category) const;
    bool contains(const std::string& untimedLine) const;
    void clear() { _lines.clear(); }

private:
    int _sinkId;
    std::vector<std::string> _lines;
};

}  // namespace engine
