// Renders one sound recipe to a WAV file. The build runs it for each recipe in assets/sounds.

#include <fstream>
#include <iostream>

#include "synth/mix.h"
#include "synth/wav.h"

int main(int argc, char** argv) {
    using namespace frostrow;
    if (argc != 4) {
        std::cerr << "usage: frostrow-synth ASSETS_FOLDER SOUND_NAME OUTPUT.wav\n";
        return 2;
    }
    try {
        const std::string wav = synth::EncodeWav(synth::Mix(synth::LoadRecipe(Assets(argv[1]), argv[2])));
        std::ofstream file(argv[3], std::ios::binary);
        if (!(file << wav << std::flush))
            throw std::runtime_error(std::string(argv[3]) + ": cannot be written");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
