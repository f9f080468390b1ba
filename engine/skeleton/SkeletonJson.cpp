/*
 * Parses skeleton text and hands the tree to SkeletonReader, replacing the result with empty data
 * when either step fails. readFile adds the loading and the trace line on top of readText.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

SkeletonData* SkeletonJson::readText(const std::string& text, Atlas* atlas, float scale, std::string* error) {
    SkeletonData* data = SkeletonData::create();
    data->setAtlas(atlas);
    // With exceptions turned off, bad syntax comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    std::string reason;
    if (root.is_discarded()) {
        reason = "not valid JSON";
    } else {
        try {
            SkeletonReader(*data, atlas, scale).read(root);
        } catch (const SkeletonFileError& failure) {
            reason = failure.what();
        }
    }
    if (!reason.empty()) {
        // Nothing half-read is kept: the figure is empty rather than wrong.
        SkeletonData* empty = SkeletonData::create();
        empty->setAtlas(atlas);
        data = empty;
    }
    // Written on success too, as an empty string, which readFile takes to mean no error.
    if (error) {
        *error = reason;
    }
    return data;
}

SkeletonData* SkeletonJson::readFile(const std::string& file, Atlas* atlas, float scale) {
    std::string text;
    if (!SkeletonFiles::readText(file, text)) {
        traceMissing(file);
        // An object without bones makes the reader throw, so this yields empty data that still
        // holds the atlas.
        return readText("{}", atlas, scale);
    }
    std::string error;
    SkeletonData* data = readText(text, atlas, scale, &error);
    if (!error.empty()) {
        traceMissing(file);
    }
    return data;
}

}  // namespace engine
