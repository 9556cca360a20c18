/*
 * Writes small silent WAV files to a temporary content folder, loads them through the engine and
 * plays them on a device that records plays and stops. Time moves only through Step(n), n frames
 * of 1/60 s, so the end of a sound is checked by counting frames. Each test starts from a freshly
 * restarted engine with one source and two clips, of 0.5 s and 1 s.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/Audio.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// A silent mono 16-bit WAV of the given length.
std::string Wav(double seconds, int rate = 8000) {
  // At 8000 Hz, 0.5 s gives 4000 samples and so 8000 data bytes; a fraction of a sample is cut
  // off.
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t dataSize = samples * 2;
  std::string w;
  // Writes the lowest byte first, as RIFF requires, whatever the byte order of the machine.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](std::uint32_t v) {
    for (int i = 0; i < 2; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  w += "RIFF";
  // The RIFF size leaves out its own 8-byte start, so 8000 data bytes give 8036.
  u32(36 + dataSize);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(dataSize);
  w += std::string(dataSize, '\0');
  return w;
}

class AudioTest : public EngineFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", "{}");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("sounds/hit.wav", Wav(0.5));
    files.Write("sounds/music.wav", Wav(1.0));
    // The files must exist before this restart reads the folder, and the clips and source must be
    // taken after it, from the engine it sets up.
    Restart(files.path());
    hit = engine().content().Load<AudioClip>("hit");
    music = engine().content().Load<AudioClip>("music");
    source = Add<AudioSource>(Make("speaker"));
  }
  RecordingAudioDevice& device() { return backend.audio(); }
  TempContent files;
  const AudioClip* hit = nullptr;
  const AudioClip* music = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsKnowTheirLength) {
  ASSERT_NE(hit, nullptr);
  EXPECT_NEAR(hit->length, 0.5f, 1e-6f);
  EXPECT_EQ(hit->frequency, 8000);
  EXPECT_EQ(hit->channels, 1);
}

TEST_F(AudioTest, AClipEndsAfterItsLengthInRealTimeWhateverTheTimeScale) {
  source->clip = hit;
  source->SetVolume(0.4f);
  Time::SetTimeScale(0.0f);
  source->Play();
  ASSERT_EQ(device().recent().size(), 1u);
  EXPECT_EQ(device().recent()[0].clip, "hit");
  EXPECT_FLOAT_EQ(device().recent()[0].volume, 0.4f);
  // 0.5 s is 30 frames: the clip still plays after 29 and has ended after 31, though game time
  // stands still.
  Step(29);
  EXPECT_TRUE(source->isPlaying());
  Step(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device().stops(), 1);
}

TEST_F(AudioTest, LoopsPausesVolumeAndDisabling) {
  source->clip = music;
  source->loop = true;
  source->Play();
  Step(150);  // 2.5 s of a 1 s loop
  EXPECT_TRUE(source->isPlaying());
  // 2.5 s less two whole loops leaves 0.5 s; the tolerance is a little over one frame.
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // These 30 frames pass while paused and must not move the position.
  Step(30);
  source->UnPause();
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);
  source->SetVolume(0.2f);
  EXPECT_FLOAT_EQ(device().volumeOf(1), 0.2f);  // at once, on the sound already playing
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device().stops(), 1);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndByThemselves) {
  source->clip = music;
  source->SetVolume(0.5f);
  source->Play();
  source->PlayOneShot(hit, 0.5f);
  ASSERT_EQ(device().recent().size(), 2u);
  // The source's 0.5 times the shot's own 0.5.
  EXPECT_FLOAT_EQ(device().recent()[1].volume, 0.25f);
  // 40 frames are 0.67 s, past the 0.5 s shot but short of the 1 s clip.
  Step(40);
  EXPECT_EQ(device().stops(), 1);  // the one-shot ended; the clip plays on
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ABrokenSoundFileStopsTheLoad) {
  files.Write("sounds/bad.wav", "RIFF....WAVEjunk");
  files.Write("templates/t.json", R"({"components": [{"type": "AudioSource", "clip": "bad"}]})");
  try {
    Restart(files.path());
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.problem(), "the WAV sound lacks its format or data");
  }
}

// However long a run plays, the record keeps the counts and only the last sounds: a headless run stays
// within bounded memory.
TEST_F(AudioTest, TheRecordKeepsCountsAndTheLastSoundsOnly) {
  constexpr int kKept = static_cast<int>(RecordingAudioDevice::kKept);
  const int n = 3 * kKept;
  // Every third play is music, and the volume climbs from 1/n to 1, so a kept record tells which
  // play it was.
  for (int i = 0; i < n; ++i) source->PlayOneShot(i % 3 == 0 ? music : hit, static_cast<float>(i + 1) / static_cast<float>(n));
  EXPECT_EQ(device().plays(), static_cast<std::uint64_t>(n));
  EXPECT_EQ(device().plays("music"), kKept);
  EXPECT_EQ(device().plays("hit"), 2 * kKept);
  EXPECT_EQ(device().plays("none"), 0);
  ASSERT_EQ(device().recent().size(), RecordingAudioDevice::kKept);
  EXPECT_FLOAT_EQ(device().recent().front().volume, static_cast<float>(n - kKept + 1) / static_cast<float>(n)) << "oldest kept first";
  EXPECT_FLOAT_EQ(device().recent().back().volume, 1.0f);
  EXPECT_EQ(device().recent().back().clip, "hit");
  EXPECT_FLOAT_EQ(device().volumeOf(1), 1.0f / static_cast<float>(n));
  Step(70);  // all have ended
  EXPECT_EQ(device().stops(), n);
  EXPECT_FLOAT_EQ(device().volumeOf(1), -1.0f) << "an ended voice is forgotten";
}

}  // namespace
}  // namespace fr::test
