// Lays SVG drawings side by side on a light page and saves it as a PNG, so art can be looked at
// without starting the game:  artsheet OUT.png [--tokens k=v,k=v] [--scale S] FILE.svg ...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened comes back as an empty string, which main reports and skips.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pairs are applied in list order, so a later pair also fills placeholders that an earlier value
// brought in. With "ink=red", each {{ink}} becomes red.
std::string fillTokens(std::string text, const std::string& tokens) {
    std::stringstream list(tokens);
    std::string pair;
    while (std::getline(list, pair, ',')) {
        // Splitting at the first '=' lets a value hold more of them, but never a comma, which ends
        // the pair.
        size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        std::string needle = "{{" + pair.substr(0, eq) + "}}", value = pair.substr(eq + 1);
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at))
            text.replace(at, needle.size(), value);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: artsheet OUT.png [--tokens k=v,...] [--scale S] FILE.svg ...\n");
        return 2;
    }
    std::string tokens;
    float scale = 1.0f;
    std::vector<SDL_Surface*> pictures;
    // Options act only on the files after them, since each drawing is filled and scaled as its
    // argument is reached.
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--tokens" && i + 1 < argc) {
            tokens = argv[++i];
            continue;
        }
        if (arg == "--scale" && i + 1 < argc) {
            scale = std::stof(argv[++i]);
            continue;
        }
        std::string svg = fillTokens(readFile(arg), tokens);
        if (svg.empty()) {
            std::fprintf(stderr, "cannot read %s\n", arg.c_str());
            continue;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        // This first load only tells the drawing's own size; the second draws the vectors afresh
        // at the scaled size, so enlarged art stays sharp.
        SDL_Surface* probe = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        if (!probe) {
            std::fprintf(stderr, "cannot read %s\n", arg.c_str());
            continue;
        }
        int w = int(probe->w * scale), h = int(probe->h * scale);
        SDL_FreeSurface(probe);
        // The stream reads straight from svg's memory, so svg must stay alive and unchanged until
        // the load is done.
        rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        if (s) pictures.push_back(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(s);
    }
    const int pageW = 1920, gap = 20;
    int x = gap, y = gap, rowH = 0, pageH = gap;
    std::vector<SDL_Rect> places;
    for (SDL_Surface* s : pictures) {
        // Two pictures 1000 wide: the first sits at x 20 and moves x to 1040; 1040 + 1000 + 20
        // passes 1920, so the second starts a new row. The x > gap test keeps an overwide picture
        // from leaving an empty row above it.
        if (x + s->w + gap > pageW && x > gap) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        places.push_back({x, y, s->w, s->h});
        x += s->w + gap;
        rowH = std::max(rowH, s->h);
        pageH = y + rowH + gap;
    }
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, pageW, pageH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0xC8, 0xE6, 0xF0, 0xFF));
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Blending lets the page colour show through transparent parts.
        SDL_SetSurfaceBlendMode(pictures[i], SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(pictures[i], nullptr, page, &places[i]);
        SDL_FreeSurface(pictures[i]);
    }
    int rc = IMG_SavePNG(page, argv[1]) == 0 ? 0 : 1;
    SDL_FreeSurface(page);
    return rc;
}
