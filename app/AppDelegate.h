// The game library's entry: the host calls these on start and on the app's life-cycle changes.
#pragma once

class AppDelegate {
public:
    AppDelegate();
    virtual ~AppDelegate();

    // Configures the engine and runs the first scene.
    virtual bool applicationDidFinishLaunching();
    // The app goes to the background: the frame loop stops and all audio pauses.
    virtual void applicationDidEnterBackground();
    // The app comes back: the frame loop restarts and audio resumes.
    virtual void applicationWillEnterForeground();
};
