// Writes every sound of the game as a WAV file into the folder given on the command line.
// With --stats it also prints each clip's length and levels, and for loops how smoothly
// the last sample runs into the first.
#include "Catalogue.hpp"
#include "WavWriter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

double toDb(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -120.0; }

// The largest step between neighbouring samples, to judge the loop seam against.
double largestStep(const synth::Clip& clip) {
    double step = 0.0;
    for (std::size_t i = 1; i < clip.size(); ++i)
        step = std::max(step, static_cast<double>(std::abs(clip[i] - clip[i - 1])));
    return step;
}

void printStats(const synth::Recipe& recipe, const synth::Clip& clip) {
    std::printf("%-11s %6.3f s  peak %6.2f dBFS  rms %6.2f dBFS", recipe.name().c_str(), clip.seconds(),
                toDb(clip.peak()), toDb(clip.rms()));
    if (recipe.kind() == synth::Recipe::Kind::Loop)
        std::printf("  seam %.5f (largest step %.5f)", std::abs(clip[0] - clip[clip.size() - 1]),
                    largestStep(clip));
    else
        std::printf("  ends %.5f %.5f", std::abs(clip[0]), std::abs(clip[clip.size() - 1]));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--stats")) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [--stats]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool stats = argc == 3;
    try {
        std::filesystem::create_directories(folder);
        for (const synth::Recipe& recipe : synth::catalogue()) {
            const synth::Clip clip = recipe.render();
            synth::WavWriter::write(clip, folder / (recipe.name() + ".wav"));
            if (stats) printStats(recipe, clip);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plinkora-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
