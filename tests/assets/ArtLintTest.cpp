// Every drawing the game ships must draw as it was drawn: the game's SVG rasteriser reads only a
// subset of SVG, and a drawing outside it silently loses its shading or its shapes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "game/GameScenes.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// An unreadable file gives an empty string rather than an error. problemsOf then reports it for
// having no header and no closing tag, so it can't pass unnoticed; the scan for names would simply
// find none in it.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool closesItsTags(const std::string& svg);

// What is wrong with one drawing, or empty.
std::string problemsOf(const std::string& svg) {
    // Faults are appended, not returned at once, so one run lists everything wrong with a drawing.
    std::string found;
    // The word boundary ends each element name, so a longer name that merely starts with one of
    // these isn't caught. The last alternative catches filter written as an attribute.
    static const std::regex unsupported(
        R"(<(text|filter|mask|clipPath|pattern|image|foreignObject)\b|\bfilter\s*=)");
    if (std::regex_search(svg, unsupported)) found += " uses an element the rasteriser ignores;";
    // Each [^>]* keeps the search inside the one <svg> tag, and the fixed order of the groups is
    // why the attributes must come as width, height, viewBox.
    static const std::regex size(
        R"re(<svg\b[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)"[^>]*\bviewBox="0 0 ([0-9.]+) ([0-9.]+)")re");
    std::smatch m;
    // The captures may be read as numbers only once the search has matched, so the comparison
    // hangs on the else. A size of 10 by 20 with viewBox 0 0 20 20 fails because 10 is not 20,
    // while "10" and "10.0" count as equal.
    if (!std::regex_search(svg, m, size))
        found += " lacks width, height and a viewBox from 0 0 (in that order);";
    else if (std::stof(m[1]) != std::stof(m[3]) || std::stof(m[2]) != std::stof(m[4]))
        found += " has a viewBox that differs from its size;";
    // Gradient geometry as bare fractions is ignored; percentages or user space work.
    static const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
    // The closing quote must follow the digits directly, so cx="0.3" matches and cx="30%" does
    // not. A plain "0" or "1" matches too and has to be written as a percentage.
    static const std::regex fraction(R"re(\b(cx|cy|fx|fy|r|x1|x2|y1|y2)="[0-9.]+")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient);
         it != std::sregex_iterator(); ++it) {
        std::string tag = it->str();
        if (tag.find("userSpaceOnUse") == std::string::npos && std::regex_search(tag, fraction)) {
            found += " writes gradient positions as bare fractions;";
            // One report per drawing is enough, however many of its gradients have the fault.
            break;
        }
    }
    if (!closesItsTags(svg)) found += " is cut short or has a tag left open;";
    return found;
}

// Whether every tag that opens is closed, in order, and the drawing ends with its </svg>: a file
// cut short keeps a sound header, so only its end shows the loss.
bool closesItsTags(const std::string& svg) {
    // Group 1 is the slash of a closing tag, group 2 the name, group 3 the slash of a self-closing
    // tag. Comments have their own alternative ahead of the one for declarations, so a ">" or a
    // whole tag inside a comment is swallowed with it and never reaches the stack.
    static const std::regex tag(
        R"(<(/?)([A-Za-z][\w:.-]*)[^>]*?(/?)>|<!--[\s\S]*?-->|<[?!][^>]*>)");
    std::vector<std::string> open;
    size_t end = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        // Moved on for comments and declarations as well, so in the end it is the offset just past
        // the last complete piece of markup.
        end = size_t(m.position() + m.length());
        if (!m[2].matched || m[3].length() > 0) continue;  // a comment, a declaration, <x/>
        if (m[1].length() == 0) {
            open.push_back(m[2]);
        } else if (open.empty() || open.back() != m[2].str()) {
            // A closing tag must match the innermost open one. In <g></svg> the "g" is still on
            // top when "svg" closes, so the drawing fails here.
            return false;
        } else {
            open.pop_back();
        }
    }
    // A file cut in the middle of a tag leaves a tail such as "</s" that the pattern can't match.
    // It stays behind end as text that isn't white space.
    const bool onlySpaceAfter = svg.find_first_not_of(" \t\r\n", end) == std::string::npos;
    // Requiring end above 0 rejects empty text, which would otherwise have nothing open and
    // nothing left over. The last </svg> must also stop exactly at end, so even a comment after it
    // fails.
    return open.empty() && end > 0 && onlySpaceAfter && svg.rfind("</svg>") + 6 == end;
}

TEST(ArtLintTest, EveryDrawingUsesWhatTheRasteriserReads) {
    fs::path root = fs::path(VM_SOURCE_DIR) / "assets";
    // Counted so that a walk that finds no drawings fails instead of passing with nothing checked.
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(root / "art")) {
        if (entry.path().extension() != ".svg") continue;
        ++checked;
        std::string relative = fs::relative(entry.path(), root).string();
        EXPECT_EQ(problemsOf(read(entry.path())), "") << relative;
        // The text checks know only the listed faults; loading through the engine also catches a
        // drawing its own loader marks as missing. The path is relative to assets, in the same
        // "art/..." form the game's code uses.
        EXPECT_FALSE(eng::Sprite::load(relative).asset()->missing) << relative;
    }
    EXPECT_GT(checked, 0);
}

TEST(ArtLintTest, TheCheckItselfCatchesEachFault) {
    const std::string good = R"(<svg xmlns="x" width="10" height="20" viewBox="0 0 10 20"></svg>)";
    EXPECT_EQ(problemsOf(good), "");
    // Each sample has a single fault, in turn an ignored element, a differing viewBox, a bare
    // gradient fraction and no viewBox, so no check can hide behind another.
    const char* bad[] = {
        R"(<svg width="10" height="20" viewBox="0 0 10 20"><text>A</text></svg>)",
        R"(<svg width="10" height="20" viewBox="0 0 20 20"></svg>)",
        R"(<svg width="10" height="20" viewBox="0 0 10 20"><radialGradient id="g" cx="0.3"/></svg>)",
        R"(<svg width="10" height="20"></svg>)",
    };
    for (const char* svg : bad) EXPECT_NE(problemsOf(svg), "") << svg;

    // Holds what closesItsTags must accept: a declaration, a comment with a tag in it, a
    // self-closed element, an element closed at once and a newline at the end.
    const std::string whole =
        R"(<?xml version="1.0"?><svg xmlns="x" width="10" height="20" viewBox="0 0 10 20">)"
        R"(<!-- a <comment> --><g><path d="M0 0"/><circle r="1"></circle></g></svg>)"
        "\n";
    EXPECT_EQ(problemsOf(whole), "");
    // The cuts leave "</s", leave "</circle", fall within the viewBox and fall inside the comment.
    // At 90 the header is still whole, so only closesItsTags can notice the loss.
    for (size_t cut : {whole.size() - 4, whole.size() - 12, whole.size() / 2, size_t(90)})
        EXPECT_NE(problemsOf(whole.substr(0, cut)), "") << "cut at " << cut;
    EXPECT_NE(problemsOf(R"(<svg width="10" height="20" viewBox="0 0 10 20"><g></svg>)"), "");
}

// Drawings named whole in the code ("art/....svg") and in clips, each with where it is named (the
// drawings of layout files are checked with their layouts).
std::vector<std::pair<std::string, std::string>> drawingsNamed(const fs::path& source) {
    // Both quotes are required, so a name joined from pieces at run time isn't picked up here;
    // building the scenes covers those.
    static const std::regex inCode(R"re("(art/[^"\s]+\.svg)")re");
    // In a clip the quotes are optional, so the name must instead begin the text or follow white
    // space.
    static const std::regex inClip(R"re((?:^|\s)"?(art/[^"\s]+\.svg)"?)re");
    std::vector<std::pair<std::string, std::string>> named;
    auto scan = [&](const fs::path& folder, const std::regex& pattern,
                    std::initializer_list<const char*> extensions) {
        for (auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            const std::string text = read(entry.path());
            // Repeats are kept, so a missing drawing is reported for each place that names it.
            for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
                 it != std::sregex_iterator(); ++it)
                named.emplace_back((*it)[1], fs::relative(entry.path(), source).string());
        }
    };
    scan(source / "game", inCode, {".cpp", ".h"});
    scan(source / "engine", inCode, {".cpp", ".h"});
    scan(source / "tools", inCode, {".cpp", ".h"});
    scan(source / "assets" / "anim", inClip, {".clip"});
    return named;
}

TEST(ArtLintTest, EveryDrawingNamedInCodeOrClipsExists) {
    const fs::path source = VM_SOURCE_DIR;
    const auto named = drawingsNamed(source);
    // Guards the patterns: if they stopped matching, the loop below would have nothing to check
    // and would pass.
    EXPECT_GT(named.size(), 30u) << "the scan finds the game's drawings";
    for (const auto& [drawing, where] : named)
        EXPECT_TRUE(fs::is_regular_file(source / "assets" / drawing)) << drawing << " in " << where;
}

TEST(ArtLintTest, EveryScenesDrawingsAreThereOnceBuilt) {
    // Names made while the game runs ("art/daily/toy_" + toy + ".svg") show only then.
    eng::Platform::get().resetForTests();
    eng::LaunchOptions options;
    options.headless = true;
    options.seed = 3;
    // The process id keeps test runs going on at the same time out of each other's data, and the
    // folder is emptied first in case an earlier process with that id left one.
    options.dataDir =
        (fs::temp_directory_path() / ("vm-artlint-" + std::to_string(getpid()))).string();
    fs::remove_all(options.dataDir);
    eng::test::LogCapture log;
    {
        // The inner block destroys the application before its data folder is removed and the
        // platform is reset. The log capture sits outside it, so messages from shutting down count
        // too.
        eng::Application app(options);
        ASSERT_TRUE(app.open("VelvetmaneArtLint"));
        game::registerScenes(app.engine().scenes());
        ASSERT_TRUE(app.begin(game::firstSceneName()));
        for (const std::string& scene : app.engine().scenes().sceneNames()) {
            app.engine().scenes().loadScene(scene);
            // A few frames let objects that pick their drawings while running do so before the
            // next scene replaces them.
            for (int frame = 0; frame < 5; ++frame) app.step();
        }
    }
    fs::remove_all(options.dataDir);
    eng::Platform::get().resetForTests();
    // Rests on the wording of the engine's log message; if that text changes, this must change
    // with it or the test can no longer fail.
    EXPECT_EQ(log.count("drawing a placeholder"), 0) << log.all();
}

}  // namespace
