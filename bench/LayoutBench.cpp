// Reading a room's layout file, the first time a room opens in a run (later opens reuse it): the
// tub's small file, and a room-sized one of 200 objects, 8 kinds of 6 keys and 60 points.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/FileBytes.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"

namespace {

std::string roomSizedLayout() {
    std::string text = "frame = \"canvas units\"\nart = \"art/rooms/tub/\"\n";
    for (int i = 0; i < 200; ++i) {
        text += "[[object]]\nname = \"Object " + std::to_string(i) + "\"\n";
        if (i % 10 != 0) text += "parent = \"Object " + std::to_string(i / 10 * 10) + "\"\n";
        text += "drawing = \"tub_back.svg\"\nat = [" + std::to_string(i) + ", -110]\n";
        text += "pivot = [0.5, 1]\nhidden = false\n";
    }
    for (int i = 0; i < 8; ++i)
        text +=
            "[[kinds.soap]]\ndrawing = \"soaps/soap_1.svg\"\nprice = 10\nburst = \"#A8DBFF\"\n"
            "wobble = 0.25\nshiny = false\nspot = [1, 2]\n";
    text += "[points]\nlather = [";
    for (int i = 0; i < 60; ++i) text += "[" + std::to_string(i) + ", 711], ";
    return text + "]\n";
}

void BM_ReadTubLayout(benchmark::State& state) {
    std::string text;
    eng::readFileBytes(eng::Sprite::assetRoot() + "/art/rooms/tub/layout.toml", text);
    for (auto _ : state) benchmark::DoNotOptimize(eng::Layout::parse(text, "tub.toml").ok());
}
BENCHMARK(BM_ReadTubLayout)->Unit(benchmark::kMicrosecond);

void BM_ReadRoomSizedLayout(benchmark::State& state) {
    const std::string text = roomSizedLayout();
    for (auto _ : state) benchmark::DoNotOptimize(eng::Layout::parse(text, "room.toml").ok());
}
BENCHMARK(BM_ReadRoomSizedLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
