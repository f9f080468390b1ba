// The stand-in host activity: answers the game's static host methods and sends the native callbacks.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/PicturePaths.h"

namespace host {

class HostActivity {
public:
    enum class Banner { NONE, TOP, BOTTOM };
    enum class Panel { NONE, ADMOB_INTERSTITIAL, CHARTBOOST_INTERSTITIAL, REWARDED_VIDEO, EXIT_DIALOG };

    // Where the native callbacks go (the engine's host bridge in the program, a recorder in tests).
    struct Callbacks {
        std::function<void(bool done, int count)> cacheRewardDone;
        std::function<void()> cbclose;
        std::function<void()> admobclose;
    };

    HostActivity();

    // Every static method the game calls on the host; all are offered until told otherwise.
    static const std::vector<std::string>& methodNames();
    bool isOffered(const std::string& name) const;
    void setOffered(const std::string& name, bool offered);
    const std::map<std::string, bool>& offers() const { return _offered; }

    void setCallbacks(Callbacks callbacks) { _callbacks = std::move(callbacks); }
    void setPicturesDir(const std::string& dir) { _pictures.setFolder(dir); }
    const std::string& getPicturesDir() const { return _pictures.folder(); }
    // Interstitials close by themselves this long after showing; negative: never.
    void setAutoclose(double seconds) { _autoclose = seconds; }
    // Reports a rewarded video ready (cached, count 3) at this game time; negative: never.
    void setRewardReadyAt(double seconds) { _rewardReadyAt = seconds; }
    // With stand-ins (the default) adverts are shown as the game asks; without, the host answers as a
    // phone whose ad network has nothing to show: no banner, no rewarded video, and an interstitial
    // closed at once, its callback delivered on the next frame.
    void setAdvertStandIns(bool shown) { _advertStandIns = shown; }
    bool hasAdvertStandIns() const { return _advertStandIns; }

    // The game calls a "()V" method / the "()Ljava/lang/String;" method.
    void callVoid(const std::string& name);
    std::string callString(const std::string& name);

    // The game clock, read when the game shows something (panels and notices are timed from then);
    // without one, the time of the last tick.
    void setClock(std::function<double()> clock) { _clock = std::move(clock); }
    // Runs the host's own timers on the game clock.
    void tick(double time);
    // The child closes the panel shown; an interstitial's close sends its callback.
    void closePanel();
    // The exit dialog's two answers.
    void leaveApp();
    void stayInApp() { closePanel(); }

    // Callbacks delivered now, as the scenario runner asks.
    void deliverCacheRewardDone(bool done, int count);
    void deliverCbclose();
    void deliverAdmobclose();

    Banner getBanner() const { return _banner; }
    Panel getPanel() const { return _panel; }
    const std::string& getNotice() const { return _notice; }
    double getNoticeUntil() const { return _noticeUntil; }
    bool isQuitRequested() const { return _quit; }
    bool isSingleTouch() const { return _singleTouch; }
    const std::vector<std::string>& getWrittenPaths() const { return _picturePaths; }

private:
    double now() const { return _clock ? _clock() : _now; }
    // Whether the last tick reached this game time (within the engine's tolerance).
    bool hasCome(double moment) const { return _now + 1e-6 >= moment; }
    void showPanel(Panel panel);
    void showAdvert(Panel panel);
    void deliverPendingCloses();
    void showNotice(const std::string& text);

    std::map<std::string, bool> _offered;
    Callbacks _callbacks;
    std::function<double()> _clock;
    PicturePaths _pictures{"", "picture"};
    double _now = 0;
    double _autoclose = -1;
    double _panelShownAt = 0;
    double _rewardReadyAt = -1;
    Banner _banner = Banner::NONE;
    Panel _panel = Panel::NONE;
    bool _advertStandIns = true;
    // Interstitials the host closed unseen, and the game time each was asked for.
    std::vector<std::pair<Panel, double>> _pendingCloses;
    std::string _notice;
    double _noticeUntil = 0;
    bool _quit = false;
    bool _singleTouch = false;
    std::vector<std::string> _picturePaths;
};

}  // namespace host
