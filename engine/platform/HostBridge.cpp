/*
 * Connects the game and its host in both directions. Outward, functions offered under a class path
 * and name are kept in `_methods`, where the callStatic methods look them up and run them; inward,
 * the deliver methods hand host events to whichever `_callbacks` are set. Each call or delivery is
 * traced before it runs, so its line precedes whatever the callee traces.
 */
#include "engine/platform/HostBridge.h"

#include <algorithm>

#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"

namespace engine {

HostBridge* HostBridge::getInstance() {
    static HostBridge* bridge = [] {
        auto* b = new HostBridge();
        ResetRegistry::add("HostBridge", [b] { b->reset(); });
        return b;
    }();
    return bridge;
}

void HostBridge::offerVoidMethod(const std::string& classPath, const std::string& name, VoidMethod method) {
    // The key holds no signature, so a later offer under the same name replaces this one, even one
    // of the other kind. An entry therefore has one kind of function, and the other member stays
    // null.
    _methods[keyOf(classPath, name)] = Method{std::move(method), nullptr};
}

void HostBridge::offerTextMethod(const std::string& classPath, const std::string& name, TextMethod method) {
    _methods[keyOf(classPath, name)] = Method{nullptr, std::move(method)};
}

void HostBridge::withdrawMethod(const std::string& classPath, const std::string& name) {
    _methods.erase(keyOf(classPath, name));
}

void HostBridge::withdrawAllMethods() { _methods.clear(); }

bool HostBridge::isOffered(const std::string& classPath, const std::string& name, const std::string& signature) const {
    return find(classPath, name, signature) != nullptr;
}

bool HostBridge::callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature) {
    // find() accepts both signatures, so this one is compared first. Without that, the text
    // signature could return an entry whose onVoid is empty, and calling an empty std::function
    // throws.
    const Method* method = signature == kVoidSignature ? find(classPath, name, signature) : nullptr;
    Trace::emit("host", method ? name : name + " missing");
    if (!method)
        return false;
    VoidMethod call = method->onVoid;  // the method may withdraw itself
    call();
    return true;
}

std::string HostBridge::callStaticStringMethod(const std::string& classPath, const std::string& name,
                                               const std::string& signature) {
    const Method* method = signature == kTextSignature ? find(classPath, name, signature) : nullptr;
    Trace::emit("host", method ? name : name + " missing");
    // A missing method gives the same empty text as a method that returns one; isOffered() tells
    // the two apart.
    if (!method)
        return "";
    TextMethod call = method->onText;
    return call();
}

void HostBridge::deliverCacheRewardDone(bool done, int count) {
    // The flag is traced as a digit: true with a count of 5 gives "cacheRewardDone 1 5", whether
    // or not a callback is set.
    Trace::emit("callback", "cacheRewardDone " + std::to_string(done ? 1 : 0) + " " + std::to_string(count));
    if (_callbacks.cacheRewardDone)
        _callbacks.cacheRewardDone(done, count);
}

void HostBridge::deliverCbclose() {
    Trace::emit("callback", "cbclose");
    if (_callbacks.cbclose)
        _callbacks.cbclose();
}

void HostBridge::deliverAdmobclose() {
    Trace::emit("callback", "admobclose");
    if (_callbacks.admobclose)
        _callbacks.admobclose();
}

void HostBridge::deliverBannerCallback() {
    Trace::emit("callback", "callback");
    if (_callbacks.bannerCallback)
        _callbacks.bannerCallback();
}

// Builds the name JNI looks for. Separators become "_" and a real underscore "_1", which keeps
// them distinct: "com/my_app" with "run" gives "Java_com_my_1app_run".
std::string HostBridge::nativeName(const std::string& classPath, const std::string& method) {
    std::string name = "Java_";
    for (char c : classPath + "." + method) {
        if (c == '.' || c == '/') {
            name += '_';
        } else if (c == '_') {
            name += "_1";
        } else {
            name += c;
        }
    }
    return name;
}

HostBridge::Key HostBridge::keyOf(const std::string& classPath, const std::string& name) {
    std::string dotted = classPath;
    // Lets "com/app/Main" and "com.app.Main" reach the same entry.
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return {dotted, name};
}

const HostBridge::Method* HostBridge::find(const std::string& classPath, const std::string& name,
                                           const std::string& signature) const {
    auto it = _methods.find(keyOf(classPath, name));
    if (it == _methods.end())
        return nullptr;
    const Method& method = it->second;
    bool matches = (signature == kVoidSignature && method.onVoid) || (signature == kTextSignature && method.onText);
    // The pointer leads into `_methods`, so it holds only until that entry is erased; callers copy
    // the function out before running it.
    return matches ? &method : nullptr;
}

}  // namespace engine
