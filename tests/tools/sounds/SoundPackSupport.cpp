/*
 * Gives the sound tests two separate services: SDL2_mixer opened without a sound card, and the
 * generator run as a child process in a test's temporary folder. decoded belongs between the
 * fixture's SetUp and TearDown, because the mixer converts a loaded file to the format of the open
 * device. runTool and expectRefused need no audio.
 */
#include "SoundPackSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace soundpack {

std::string builtSound(const std::string& name) { return std::string(TULA_BUILT_ASSETS) + "/sounds/" + name; }

void Mixer::SetUp() {
    // SDL picks its driver when the audio subsystem starts, so the variable has to be set before
    // that.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_TRUE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
}

void Mixer::TearDown() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
}

std::vector<int16_t> decoded(const std::string& path) {
    std::vector<int16_t> samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
        const int16_t* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes and a 16-bit mono sample takes two, so 88200 bytes give 44100 samples,
        // one second at kRate.
        samples.assign(pcm, pcm + chunk->alen / 2);
        Mix_FreeChunk(chunk);
    }
    return samples;
}

int runTool(const testsupport::TempDir& dir, const std::string& manifest, std::string& errors,
            const std::string& extra) {
    const std::string tool =
        std::filesystem::path(TULA_BUILT_ASSETS).parent_path().string() + "/tools/tula_make_sounds";
    testsupport::writeFile(dir.file("m.list"), manifest);
    std::string command = tool + " " + extra + " " + dir.file("out") + " " + dir.file("hand") + " " +
                          dir.file("m.list") + " 2>" + dir.file("errors.txt");
    int status = std::system(command.c_str());
    errors = testsupport::readFile(dir.file("errors.txt"));
    // -1 stands for a shell that did not exit normally, which no real exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void expectRefused(const testsupport::TempDir& dir, const std::vector<RefusedManifest>& cases) {
    for (const RefusedManifest& c : cases) {
        std::string errors;
        EXPECT_EQ(runTool(dir, c.manifest, errors), 1) << c.manifest;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        // ok.mp3 is the good line that some manifests put before the bad one: a later error must
        // keep it from being written too.
        EXPECT_FALSE(std::filesystem::exists(dir.file("out/ok.mp3")));
    }
}

}  // namespace soundpack
