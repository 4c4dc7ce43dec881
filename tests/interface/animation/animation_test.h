#pragma once

#include "assets/kit/flic.h"
#include "interface/animation/animator.h"
#include "interface/ports/audio.h"
#include "tests/interface/map/map_test.h"

namespace interface {

/// The meadow, with animations of the tests' own: every action is a square that plays four frames in 400 ms.
class AnimationTest : public MapTest {
protected:
    static constexpr int kFrames = 4;
    static constexpr int kSpeed = 200;
    /// A square is in its owner's colour, but for its top-left pixel, which tells its block and its frame.
    static constexpr int kSide = 16;
    static constexpr int kShade = 6;
    static constexpr int kFirstTellingIndex = 100;
    /// What the square's shade is in its file, before the owner's colours take its place.
    static constexpr base::Rgb kOwnShade{200, 0, 0};

    AnimationTest()
    {
        context.setAudio(std::make_unique<RecordingAudio>(heard));
        writeClip("Art/Units/square.flc");
    }

    void writeClip(std::string_view file, int cycleMilliseconds = 400)
    {
        kit::Animation clip{.groups = {}, .cycleMilliseconds = cycleMilliseconds};
        clip.palette[kShade] = kOwnShade;
        for (int block = 0; block < core::kDirectionCount; ++block) {
            clip.groups.emplace_back();
            for (int frame = 0; frame < kFrames; ++frame) {
                const int index = kFirstTellingIndex + block * kFrames + frame;
                clip.palette[index] = tellingColour(block, frame);
                clip.groups.back().emplace_back(base::Size{kSide, kSide}, kShade)(0, 0) = index;
            }
        }
        userFolder.write(file, base::asText(kit::encodeFlic(clip)));
    }

    static base::Rgb tellingColour(int block, int frame)
    {
        return {static_cast<std::uint8_t>(16 * block), static_cast<std::uint8_t>(16 * frame), 200};
    }

    /// Gives a unit type every action but those left out, each with a sound of the action's name.
    void giveArt(const std::string& type, std::initializer_list<Action> without = {})
    {
        std::string clips;
        std::string sounds;
        for (int action = 1; action < kActionCount; ++action) {
            const std::string name(kActionNames[action]);
            const bool has = std::ranges::count(without, static_cast<Action>(action)) == 0;
            clips += name + (has ? "=..\\square.flc\n" : "=\n");
            sounds += name + "=" + name + "\n";
        }
        userFolder.write("Art/Units/" + type + "/" + type + ".ini", "[Speed]\nFast Speed=" + std::to_string(kSpeed) +
                                                                        "\n[Version]\nVERSION=1\n[Animations]\n" +
                                                                        clips + "[Sound Effects]\n" + sounds);
    }

    Animator& animator() const { return screen->animator(); }

    /// What has been done to the sounds: a file's own name for playing it, else "pause" or "sync N".
    std::vector<std::string> heard;

private:
    struct RecordingSound : ActionSound {
        RecordingSound(std::vector<std::string>& log, std::string_view file)
            : heard(log), name(file.substr(file.rfind('\\') + 1))
        {}
        void play() override { heard.push_back(name); }
        void pause() override { heard.emplace_back("pause"); }
        bool isPlaying() const override { return false; }
        void syncToFrame(int frame) override { heard.push_back("sync " + std::to_string(frame)); }

        std::vector<std::string>& heard;
        std::string name;
    };

    struct RecordingAudio : Audio {
        explicit RecordingAudio(std::vector<std::string>& log) : heard(log) {}
        std::unique_ptr<ActionSound> openActionSound(std::string_view file) override
        {
            return std::make_unique<RecordingSound>(heard, file);
        }
        std::unique_ptr<ActionSound> openAmbientSound(std::string_view file, int) override
        {
            return openActionSound(file);
        }

        std::vector<std::string>& heard;
    };
};

} // namespace interface
