/*
 * Keeps one running total of seconds that callers add to and read.
 */
#include "engine/render/RenderStats.h"

namespace engine {

namespace {
double executed = 0;
}

double executedDrawingSeconds() { return executed; }
void addExecutedDrawingSeconds(double seconds) { executed += seconds; }

}  // namespace engine
