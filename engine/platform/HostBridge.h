// The way to the host activity: its static methods, called by class path, name and signature, and
// the native callbacks through which it reports back.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace engine {

class HostBridge {
public:
    static HostBridge* getInstance();

    // Our host activity's class, and the banner manager class that owns the banner callback.
    static constexpr const char* kActivityClass = "org.tulagala.game.AppActivity";
    static constexpr const char* kBannerClass = "org.tulagala.game.BannerManager";
    // The two kinds of method a host offers: no result, and a text result.
    static constexpr const char* kVoidSignature = "()V";
    static constexpr const char* kTextSignature = "()Ljava/lang/String;";

    // The host side. Class paths may be written with dots or slashes.
    using VoidMethod = std::function<void()>;
    using TextMethod = std::function<std::string()>;
    void offerVoidMethod(const std::string& classPath, const std::string& name, VoidMethod method);
    void offerTextMethod(const std::string& classPath, const std::string& name, TextMethod method);
    void withdrawMethod(const std::string& classPath, const std::string& name);
    void withdrawAllMethods();
    bool isOffered(const std::string& classPath, const std::string& name, const std::string& signature) const;

    // The game side. A method the host offers with this signature is called and traced "host NAME";
    // any other is skipped and traced "host NAME missing". The text call gives "" when skipped.
    bool callStaticVoidMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature = kVoidSignature);
    std::string callStaticStringMethod(const std::string& classPath, const std::string& name,
                                       const std::string& signature = kTextSignature);

    // What the game does when the host calls back; unset handlers do nothing.
    struct Callbacks {
        std::function<void(bool done, int count)> cacheRewardDone;
        std::function<void()> cbclose;
        std::function<void()> admobclose;
        std::function<void()> bannerCallback;
    };
    void setCallbacks(Callbacks callbacks) { _callbacks = std::move(callbacks); }
    // Deliveries, traced "callback NAME ARGS" ("cacheRewardDone 1 3", "cbclose", "admobclose",
    // "callback"). The exported native functions of NativeCallbacks.h come here.
    void deliverCacheRewardDone(bool done, int count);
    void deliverCbclose();
    void deliverAdmobclose();
    void deliverBannerCallback();

    // The exported name a phone host looks up for a native method: "Java_", the class path with
    // '.' or '/' as '_', '_', the method; '_' inside a part is written "_1".
    static std::string nativeName(const std::string& classPath, const std::string& method);

    // Forgets the game's handlers (a fresh app sets its own); the host's offers stay. Runs on engine
    // reset.
    void reset() { _callbacks = Callbacks(); }

private:
    HostBridge() = default;
    struct Method {
        VoidMethod onVoid;
        TextMethod onText;
    };
    using Key = std::pair<std::string, std::string>;
    static Key keyOf(const std::string& classPath, const std::string& name);
    const Method* find(const std::string& classPath, const std::string& name, const std::string& signature) const;

    std::map<Key, Method> _methods;
    Callbacks _callbacks;
};

}  // namespace engine
