#include "host/HostActivity.h"

namespace host {

namespace {
constexpr double kNoticeSeconds = 2.0;
constexpr int kRewardCount = 3;
}  // namespace

HostActivity::HostActivity() {
    for (const std::string& name : methodNames()) {
        // Everything is on offer at first; setOffered() switches single methods off.
        _offered[name] = true;
    }
}

const std::vector<std::string>& HostActivity::methodNames() {
    static const std::vector<std::string> names{
        "showAdmobJNITop",   "showAdmobJNIBottom", "hideAdmobJNI",     "showAdmobInterstitialAdJNI",
        "showChartBoostJNI", "showCBRewardJNI",    "showMessage",      "setPointSingle",
        "getSDPictures",     "savePrintScreen",    "sharePrintScreen", "sendEmailPrintScreen",
    };
    return names;
}

// A name that was never entered counts as not offered.
bool HostActivity::isOffered(const std::string& name) const {
    auto it = _offered.find(name);
    return it != _offered.end() && it->second;
}

void HostActivity::setOffered(const std::string& name, bool offered) { _offered[name] = offered; }

void HostActivity::callVoid(const std::string& name) {
    if (name == "showAdmobJNITop") {
        _banner = _advertStandIns ? Banner::TOP : Banner::NONE;
    } else if (name == "showAdmobJNIBottom") {
        _banner = _advertStandIns ? Banner::BOTTOM : Banner::NONE;
    } else if (name == "hideAdmobJNI") {
        _banner = Banner::NONE;
    } else if (name == "showAdmobInterstitialAdJNI") {
        showAdvert(Panel::ADMOB_INTERSTITIAL);
    } else if (name == "showChartBoostJNI") {
        showAdvert(Panel::CHARTBOOST_INTERSTITIAL);
    } else if (name == "showCBRewardJNI") {
        showAdvert(Panel::REWARDED_VIDEO);
    } else if (name == "showMessage") {
        showPanel(Panel::EXIT_DIALOG);
    } else if (name == "setPointSingle") {
        _singleTouch = true;
    } else if (name == "savePrintScreen") {
        showNotice("saved to the pictures folder");
    } else if (name == "sharePrintScreen") {
        showNotice("shared");
    } else if (name == "sendEmailPrintScreen") {
        showNotice("e-mail sent");
    }
}

std::string HostActivity::callString(const std::string& name) {
    if (name != "getSDPictures") {
        return "";
    }
    // Each call takes a new path and keeps it, so the list holds the paths in the order the game
    // asked for them.
    _picturePaths.push_back(_pictures.next());
    return _picturePaths.back();
}

void HostActivity::tick(double time) {
    // Set first, because the pending closes below are measured against it.
    _now = time;
    deliverPendingCloses();
    if (_rewardReadyAt >= 0 && hasCome(_rewardReadyAt)) {
        // Cleared before the callback, so the reward is reported once for each time set. A
        // negative value means none is due.
        _rewardReadyAt = -1;
        deliverCacheRewardDone(true, kRewardCount);
    }
    bool interstitial = _panel == Panel::ADMOB_INTERSTITIAL || _panel == Panel::CHARTBOOST_INTERSTITIAL;
    // Only interstitials close by themselves; the rewarded video and the exit dialog stay until
    // something closes them. Shown at 12.0 with an autoclose of 3.0, an advert goes once the time
    // reaches 15.0; a negative autoclose turns this off.
    if (interstitial && _autoclose >= 0 && hasCome(_panelShownAt + _autoclose)) {
        closePanel();
    }
    if (!_notice.empty() && hasCome(_noticeUntil)) {
        _notice.clear();
    }
}

void HostActivity::closePanel() {
    // The panel is cleared before the callback, so a new panel opened by the callback is not wiped
    // out. The rewarded video and the exit dialog close without telling the game.
    Panel closed = _panel;
    _panel = Panel::NONE;
    if (closed == Panel::CHARTBOOST_INTERSTITIAL) {
        deliverCbclose();
    } else if (closed == Panel::ADMOB_INTERSTITIAL) {
        deliverAdmobclose();
    }
}

void HostActivity::leaveApp() {
    // The panel goes without a close callback, and the flag asks the host's loop to end.
    _panel = Panel::NONE;
    _quit = true;
}

void HostActivity::deliverCacheRewardDone(bool done, int count) {
    if (_callbacks.cacheRewardDone) {
        _callbacks.cacheRewardDone(done, count);
    }
}

void HostActivity::deliverCbclose() {
    // Takes down only its own kind of panel, so a close reported while something else is showing
    // leaves that in place.
    if (_panel == Panel::CHARTBOOST_INTERSTITIAL) {
        _panel = Panel::NONE;
    }
    if (_callbacks.cbclose) {
        _callbacks.cbclose();
    }
}

void HostActivity::deliverAdmobclose() {
    if (_panel == Panel::ADMOB_INTERSTITIAL) {
        _panel = Panel::NONE;
    }
    if (_callbacks.admobclose) {
        _callbacks.admobclose();
    }
}

// Replaces a panel that is already up, and the replaced one gets no close callback.
void HostActivity::showPanel(Panel panel) {
    _panel = panel;
    _panelShownAt = now();
}

void HostActivity::showAdvert(Panel panel) {
    if (_advertStandIns) {
        showPanel(panel);
    } else if (panel != Panel::REWARDED_VIDEO) {
        // The game may wait for the close of an interstitial, so one is queued with the time of
        // the request. A rewarded video is dropped without a reply.
        _pendingCloses.emplace_back(panel, now());
    }
}

// A close asked for during a frame is delivered after the next one, never in the frame that asked.
void HostActivity::deliverPendingCloses() {
    // Due closes are moved to a list of their own first, since a callback may ask for another
    // advert and add to the pending list, which would upset a loop still walking it.
    std::vector<std::pair<Panel, double>> due;
    for (auto it = _pendingCloses.begin(); it != _pendingCloses.end();) {
        // The small margin keeps rounding from making a close due in the frame that asked:
        // requested at 5.0, it waits through the tick at 5.0 and goes out at about 5.017.
        if (_now > it->second + 1e-6) {
            due.push_back(*it);
            it = _pendingCloses.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& close : due) {
        if (close.first == Panel::CHARTBOOST_INTERSTITIAL) {
            deliverCbclose();
        } else {
            deliverAdmobclose();
        }
    }
}

// A new notice replaces the old one and starts its own two seconds: shown at 10.0, it is cleared
// by the tick that reaches 12.0.
void HostActivity::showNotice(const std::string& text) {
    _notice = text;
    _noticeUntil = now() + kNoticeSeconds;
}

}  // namespace host
