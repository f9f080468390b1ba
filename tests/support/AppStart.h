// The whole app started at one house inside a fresh engine, with the trace captured.
#pragma once

#include <cmath>
#include <memory>

#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "engine/base/Trace.h"
#include "support/EngineFixture.h"

namespace testsupport {

class AppStart : public EngineFixture {
protected:
    void TearDown() override {
        app.reset();
        EngineFixture::TearDown();
    }
    void startAt(houseType house, float width = 1024, float height = 768) {
        director->setWinSize(engine::Size(width, height));
        app = std::make_unique<AppDelegate>();
        app->setRandomSeed(3);
        app->setStartHouse(house);
        app->applicationDidFinishLaunching();
        frames(1);
    }
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    // Game time of the first trace line reading exactly `untimed`, or -1.
    double timeOf(const std::string& untimed) const {
        for (const std::string& line : trace.lines()) {
            size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, std::string::npos, untimed) == 0) {
                return std::stod(line.substr(0, space));
            }
        }
        return -1;
    }

    std::unique_ptr<AppDelegate> app;
    engine::TraceCapture trace;
};

}  // namespace testsupport
