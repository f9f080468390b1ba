/*
 * Puts a picture the game wrote in the module's file system into the player's hands. Each picture
 * method the activity offers is registered on the host bridge as a closure that runs the
 * activity's own method, then passes the last written path and a kind to the JavaScript side.
 * There the file becomes a PNG that is shared or downloaded, and a record for the page keeps the
 * outcome.
 */
#include "host/web/PictureHandOver.h"

#include <emscripten.h>

#include <string>

#include "engine/platform/HostBridge.h"
#include "host/HostActivity.h"

namespace host {

namespace {

// Module.tula.pictures lists each hand-over for the page's tests: {kind, name, bytes, how}, how
// being "download", "share", "share cancelled" or "none" (no picture written).
EM_JS(void, pageOfferPicture, (const char* pathText, const char* kindText), {
    var path = UTF8ToString(pathText);
    var kind = UTF8ToString(kindText);
    var record = {kind : kind, name : path.split("/").pop(), bytes : 0, how : "none"};
    Module.tula.pictures.push(record);
    if (!path)
        return;
    var bytes;
    try {
        bytes = Module.FS.readFile(path);
    } catch (e) {
        console.error("tulagala: the picture " + path + " cannot be read: " + e);
        return;
    }
    record.bytes = bytes.length;
    var file = new File([bytes], record.name, {type : "image/png"});
    var download = function() {
        // The record is already in the page's list, so this also corrects a "share" that ended as
        // a download.
        record.how = "download";
        var url = URL.createObjectURL(file);
        var link = document.createElement("a");
        link.href = url;
        link.download = file.name;
        link.style.display = "none";
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The click only starts the download, so the URL must outlive it; it is released after 60
        // seconds.
        setTimeout(
            function() { URL.revokeObjectURL(url); }, 60000);
    };
    var sharable = kind != "save" && navigator.share && navigator.canShare && navigator.canShare({files : [file]});
    if (!sharable) {
        download();
        return;
    }
    record.how = "share";
    navigator.share({files : [file], title : "Tula Gala"}).catch(function(error) {
        // The family closed the sheet: nothing more. Any other refusal: the download instead.
        if (error && error.name == "AbortError") {
            record.how = "share cancelled";
        } else {
            download();
        }
    });
});

struct PictureMethod {
    const char* name;
    const char* kind;
};
constexpr PictureMethod kPictureMethods[] = {
    {"savePrintScreen", "save"},
    {"sharePrintScreen", "share"},
    {"sendEmailPrintScreen", "email"},
};

}  // namespace

void offerPicturesToThePage(HostActivity& activity) {
    auto* bridge = engine::HostBridge::getInstance();
    for (const PictureMethod& method : kPictureMethods) {
        if (!activity.isOffered(method.name)) {
            continue;
        }
        std::string name = method.name;
        const char* kind = method.kind;
        // The activity is held by reference and must outlive the registered method; the name is
        // copied.
        bridge->offerVoidMethod(engine::HostBridge::kActivityClass, name, [&activity, name, kind] {
            activity.callVoid(name);
            // Read after the call, so that a picture just written is the last path. An empty path
            // makes the page keep "none" and stop.
            const std::vector<std::string>& written = activity.getWrittenPaths();
            pageOfferPicture(written.empty() ? "" : written.back().c_str(), kind);
        });
    }
}

}  // namespace host
