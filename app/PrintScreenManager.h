// Takes pictures of the current house and hands them to the host to save, share or e-mail.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Node;
class PngFileWrite;
}  // namespace engine

class PrintScreenManager {
public:
    enum SaveType { kSave = 1, kShare = 2, kEmail = 3 };
    // The pictures the album keeps.
    static constexpr size_t kAlbumSize = 6;
    // The host method runs this long after a press.
    static constexpr double kHostCallDelay = 0.4;
    // The watermark in the picture's corner.
    static constexpr const char* kWatermarkPicture = "logo.png";

    static PrintScreenManager* getInstance();
    ~PrintScreenManager();
    // Forgets the singleton, for a fresh app in the same process.
    static void destroyInstance();

    // Draws the scene host (menu bar left out, watermark in the corner) into the picture and
    // returns it; an album picture also goes to the front of the album list.
    engine::RenderTexture* printScreen();

    void savePrintScreen();
    void sharePrintScreen();
    void sendEmailPrintScreen();
    // Writes the picture once (encoded and written in the background), then calls the host for the
    // press's type after 0.4 s, once the file is whole.
    void beginSavePrintScreen();
    void savePrintScreening(int saveType);

    // The album keeps the picture: the next one gets a texture of its own.
    void forgetRenderTexture() { _renderTexture.reset(); }

    bool _isSaved = false;
    int _saveType = 0;
    engine::RefPtr<engine::RenderTexture> _renderTexture;

private:
    bool writePicture();
    // Waits for the picture's file; a write that failed leaves the picture unsaved.
    void finishWritingPicture();
    void hideForPicture();
    void showAfterPicture();
    void drawHouse();
    engine::Node* createWatermark() const;
    void keepInAlbum();
    engine::RefPtr<engine::RenderTexture> takeAlbumSpare();

    std::vector<engine::Node*> _hidden;
    std::unique_ptr<engine::PngFileWrite> _pictureWrite;
};
