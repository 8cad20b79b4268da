/*
 * Turns texts, effect recipes and note lists into the bytes of WAVE files. Voices come
 * ready-sampled from the helper and are only wrapped, while effects and music are mixed as doubles
 * in a buffer of fixed length and converted at the end by WaveOf. AddTone adds to that buffer
 * rather than overwriting it, so notes can ring over each other. An empty result means failure in
 * all three public functions.
 */
#include "demo/generator/sound_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>

#include "demo/generator/voice_helper.h"
#include "platform/wave_file.h"

namespace demogen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A beat is 60000 / 150 = 400 ms, or 8820 samples.
constexpr int kBeatsPerMinute = 150;

std::vector<uint8_t> WaveOf(const std::vector<double>& samples) {
  std::vector<uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  for (double s : samples) {
    // Sums of tones may pass 1, so they are clamped before the narrowing to 16 bits. Full level is
    // 32000, a little under the limit of 32767.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32000));
    // WAVE wants the low byte first: -0.5 becomes -16000, which is 0xC180, stored as 80 C1.
    bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  return platform::EncodeWave(platform::WaveFormat::Pcm(kSoundRate, 1, 16), bytes.data(), bytes.size());
}

// Widened to size_t before multiplying so long times do not overflow. A negative time gives 0, and
// fractions are cut: 250 ms is 5512 samples.
size_t Samples(int ms) { return static_cast<size_t>(kSoundRate) * static_cast<size_t>(std::max(ms, 0)) / 1000; }

// A struck tone: a sine with a few partials and an exponential decay.
void AddTone(std::vector<double>& out, size_t start, double frequency, double seconds, double decay, double level) {
  // Trims the tone to the space left in the buffer. The inner min keeps the unsigned subtraction
  // from wrapping when start lies past the end; n is then 0.
  const size_t n = std::min(out.size() - std::min(out.size(), start), Samples(static_cast<int>(seconds * 1000)));
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    const double attack = std::min(1.0, t * 400);  // 2.5 ms, no click
    const double env = attack * std::exp(-t * decay);
    const double wave = std::sin(kTwoPi * frequency * t) + 0.3 * std::sin(kTwoPi * 2 * frequency * t) +
                        0.1 * std::sin(kTwoPi * 3 * frequency * t);
    // 1.4 is the sum of the partials' weights (1 + 0.3 + 0.1), so a single tone never exceeds its
    // level.
    out[start + i] += level * env * wave / 1.4;
  }
}

// Frequency of a note name such as "C4", "F#3", "Bb5"; 0 for none.
double NoteFrequency(const std::string& note) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2) return 0;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = kSemitone[letter - 'A'];
  size_t at = 1;
  if (note[at] == '#') {
    ++semitone;
    ++at;
  } else if (note[at] == 'b') {
    --semitone;
    ++at;
  }
  // Exactly one octave digit must remain, so "C10" and "C#" give 0. The length is tested first,
  // which keeps note[at] within the name.
  if (at + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[at]))) return 0;
  const int octave = note[at] - '0';
  // MIDI numbering, where C4 is 60 and A4, at 440 Hz, is 69. A flat may step below its octave:
  // "Cb4" gives 59, the same as B3.
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace

std::vector<uint8_t> SpeakVoice(const std::string& text, std::string* error) {
  Speech speech;
  if (!SpeakWithHelper(text, &speech, error)) return {};
  // Uses the rate the speech came with, not kSoundRate. The samples go in as they lie in memory,
  // which matches WAVE's byte order on a little-endian machine.
  return platform::EncodeWave(platform::WaveFormat::Pcm(speech.rate, 1, 16),
                              reinterpret_cast<const uint8_t*>(speech.samples.data()),
                              speech.samples.size() * sizeof(int16_t));
}

std::vector<uint8_t> SynthEffect(const std::string& recipe, int ms) {
  // Starts as silence, so the "silence" recipe needs no branch of its own.
  std::vector<double> out(Samples(ms), 0.0);
  if (recipe == "tick") {
    // Tick-tock: alternate high and low wooden knocks, four a second.
    const size_t step = Samples(250);
    for (size_t at = 0, k = 0; at < out.size(); at += step, ++k) {
      AddTone(out, at, k % 2 == 0 ? 1900 : 1400, 0.06, 90, 0.7);
    }
  } else if (recipe == "click") {
    AddTone(out, 0, 2400, 0.03, 160, 0.8);
  } else if (recipe == "chime") {
    AddTone(out, 0, 784, ms / 1000.0, 4, 0.45);
    // The second note enters 120 ms after the first and rings over it; AddTone cuts it at the
    // buffer's end.
    AddTone(out, Samples(120), 1047, ms / 1000.0, 4, 0.45);
  } else if (recipe == "pop") {
    // A quick downward sweep.
    const size_t n = std::min(out.size(), Samples(120));
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / kSoundRate;
      // The phase is summed step by step because the frequency changes with each sample. It falls
      // from 900 Hz to 900 - 5000 * 0.12 = 300 Hz.
      phase += kTwoPi * (900 - 5000 * t) / kSoundRate;
      out[i] = 0.8 * std::exp(-t * 30) * std::sin(phase);
    }
  } else if (recipe == "steps") {
    // Footsteps: soft low knocks, three a second.
    const size_t step = Samples(330);
    for (size_t at = 0; at < out.size(); at += step) AddTone(out, at, 180, 0.08, 40, 0.8);
  } else if (recipe == "buzz") {
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSoundRate;
      const double square = std::sin(kTwoPi * 140 * t) > 0 ? 1.0 : -1.0;
      // The last 200 samples, about 9 ms, ramp down so the buzz does not end in a click.
      out[i] = 0.35 * square * std::min(1.0, (out.size() - i) / 200.0);
    }
  } else if (recipe != "silence") {
    return {};
  }
  return WaveOf(out);
}

std::vector<uint8_t> SynthMusic(const std::string& notes) {
  std::vector<std::string> words;
  std::istringstream in(notes);
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return {};
  const size_t beat = Samples(60000 / kBeatsPerMinute);
  std::vector<double> out(beat * words.size(), 0.0);
  for (size_t k = 0; k < words.size(); ++k) {
    if (words[k] == "-") continue;
    const double f = NoteFrequency(words[k]);
    // One unreadable note refuses the whole tune.
    if (f <= 0) return {};
    // A melody note and a soft bass an octave and a fifth below.
    AddTone(out, k * beat, f, 0.6, 5, 0.45);
    // A third of the frequency is an octave and a fifth down. The bass sounds on every other beat,
    // with rests counted as beats.
    if (k % 2 == 0) AddTone(out, k * beat, f / 3, 0.8, 3, 0.25);
  }
  // Fold what rings past the end back onto the start, so a loop is seamless.
  std::vector<double> tail(beat, 0.0);
  for (size_t k = 0; k < words.size(); ++k) {
    if (words[k] == "-") continue;
    const double f = NoteFrequency(words[k]);
    // Two beats, 800 ms, hold the longest tone, the bass.
    std::vector<double> ring(beat * 2, 0.0);
    AddTone(ring, 0, f, 0.6, 5, 0.45);
    if (k % 2 == 0) AddTone(ring, 0, f / 3, 0.8, 3, 0.25);
    // The part of this note that the buffer cut off.
    const size_t cut = out.size() - k * beat;
    for (size_t i = cut; i < ring.size() && i - cut < tail.size(); ++i) tail[i - cut] += ring[i];
  }
  // The tail is one beat long and the tune has at least one word, so it fits.
  for (size_t i = 0; i < tail.size(); ++i) out[i] += tail[i];
  return WaveOf(out);
}

}  // namespace demogen
