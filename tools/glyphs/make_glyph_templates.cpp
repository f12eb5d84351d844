// Writes recog/glyph_templates.cpp from the practice game's letter sprites: set 2004 from
// the buzz-word letters, set 2005 from every tile face of every tile letter. Each sprite is
// cut by the recogniser's own isolation and glyph search, and the table is checked by
// reading every sprite back with TextRecog before it is written.
//   pz_make_glyph_templates SPRITES_DIR OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "recog/glyph_templates.h"
#include "recog/text_recog.h"
#include "tools/glyphs/glyph_cutter.h"

namespace {

using pz::GlyphDescription;

const std::string TILE_LETTERS = "abcdefghijklmnopqrstuvwxyz*";
const std::string BUZZ_LETTERS = "abcdefghijklmnoprstuvwxyz";
const char* const TILE_FACES[] = {"tile_n_", "tile_s_"};

struct Sample {
    char letter;
    std::string sprite;
    pz::Bitmap picture;
    pz::Rect rect;
};

struct Entry {
    char letter;
    GlyphDescription glyph;
};

std::string TileSprite(const char* face, char letter) {
    return face + (letter == '*' ? std::string("star") : std::string(1, letter));
}

bool LoadSamples(const std::string& dir, std::vector<Sample>& tiles, std::vector<Sample>& buzz) {
    for (char letter : TILE_LETTERS) {
        for (const char* face : TILE_FACES) {
            Sample s{letter, TileSprite(face, letter), pz::ReadPng(dir + "/" + TileSprite(face, letter) + ".png"),
                     pz::glyphs::TileCell()};
            if (s.picture.IsNull()) return false;
            tiles.push_back(std::move(s));
        }
    }
    for (char letter : BUZZ_LETTERS) {
        Sample s{letter, std::string("buzz_") + letter, {}, {}};
        pz::Bitmap sprite = pz::ReadPng(dir + "/" + s.sprite + ".png");
        if (sprite.IsNull()) return false;
        s.picture = pz::glyphs::BuzzStrip(sprite, s.rect);
        buzz.push_back(std::move(s));
    }
    return true;
}

// One template per distinct glyph; a sprite that does not cut into exactly one glyph is an error.
bool Describe(const std::vector<Sample>& samples, std::vector<Entry>& entries) {
    for (const Sample& s : samples) {
        std::vector<GlyphDescription> glyphs = pz::glyphs::CutGlyphs(s.picture, s.rect);
        if (glyphs.size() != 1) {
            std::fprintf(stderr, "pz_make_glyph_templates: %s cuts into %zu glyphs\n", s.sprite.c_str(), glyphs.size());
            return false;
        }
        bool known = false;
        for (const Entry& e : entries) known = known || (e.letter == s.letter && e.glyph == glyphs[0]);
        if (!known) entries.push_back({s.letter, glyphs[0]});
    }
    return true;
}

void AppendSet(std::vector<int32_t>& table, int32_t id, const std::vector<Entry>& entries) {
    table.insert(table.end(), {id, pz::TEMPLATE_THRESHOLD, 0});
    for (const Entry& e : entries) {
        table.insert(table.end(), e.glyph.begin(), e.glyph.end() - 1);  // rows, without the -1
        table.push_back(-int32_t(e.letter));
    }
    table.push_back(pz::TEMPLATE_SET_END);
}

// Every sample must read back as its own letter through the program's reader.
bool ReadsBack(const std::vector<int32_t>& table, int32_t set, const std::vector<Sample>& samples) {
    pz::TextRecog recog({table.data(), table.size()});
    recog.SetContext(1, set);
    pz::ImagingState imaging;
    for (const Sample& s : samples) {
        imaging.windowSnapshot = s.picture;
        std::string text = recog.ReadText({nullptr, imaging}, s.rect, pz::glyphs::TEXT_COLOUR, pz::glyphs::PAPER_COLOUR,
                                          pz::glyphs::TEXT_TOLERANCE, 1, true);
        if (text != std::string(1, s.letter)) {
            std::fprintf(stderr, "pz_make_glyph_templates: %s reads back as \"%s\"\n", s.sprite.c_str(), text.c_str());
            return false;
        }
    }
    return true;
}

void WriteSet(std::ostream& out, const char* title, int32_t id, const std::vector<Entry>& entries) {
    out << "    // set " << id << ": " << title << "\n    " << id << ", " << pz::TEMPLATE_THRESHOLD << ", 0,\n";
    for (const Entry& e : entries) {
        out << "    ";
        for (auto it = e.glyph.begin(); it + 1 != e.glyph.end(); ++it) out << *it << (*it == 0 ? ",  " : ", ");
        out << -int32_t(e.letter) << ",  // " << e.letter << "\n";
    }
    out << "    " << pz::TEMPLATE_SET_END << ",\n";
}

bool WriteSource(const std::string& path, const std::vector<Entry>& buzz, const std::vector<Entry>& tiles) {
    std::ostringstream out;
    out << "// Generated file: do not edit. Regenerate with\n"
           "//   cmake --build build --target glyph_templates\n"
           "// (pz_make_glyph_templates practice/sprites recog/glyph_templates.cpp)\n"
           "#include \"recog/glyph_templates.h\"\n\n#include <iterator>\n\nnamespace pz {\n\n"
           "const int32_t GlyphTemplates[] = {\n";
    WriteSet(out, "buzz word", pz::TEMPLATE_SET_BUZZ, buzz);
    WriteSet(out, "tiles", pz::TEMPLATE_SET_TILES, tiles);
    out << "};\n\nconst std::size_t GlyphTemplatesSize = std::size(GlyphTemplates);\n\n}  // namespace pz\n";
    const std::string temp = path + ".new";
    {
        std::ofstream file(temp, std::ios::trunc);
        if (!(file << out.str()) || !file.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pz_make_glyph_templates SPRITES_DIR OUTPUT.cpp\n");
        return 2;
    }
    std::vector<Sample> tiles, buzz;
    if (!LoadSamples(argv[1], tiles, buzz)) {
        std::fprintf(stderr, "pz_make_glyph_templates: letter sprites missing in %s\n", argv[1]);
        return 1;
    }
    std::vector<Entry> buzzEntries, tileEntries;
    if (!Describe(buzz, buzzEntries) || !Describe(tiles, tileEntries)) return 1;
    std::vector<int32_t> table;
    AppendSet(table, pz::TEMPLATE_SET_BUZZ, buzzEntries);
    AppendSet(table, pz::TEMPLATE_SET_TILES, tileEntries);
    if (!ReadsBack(table, pz::TEMPLATE_SET_BUZZ, buzz) || !ReadsBack(table, pz::TEMPLATE_SET_TILES, tiles)) return 1;
    if (!WriteSource(argv[2], buzzEntries, tileEntries)) {
        std::fprintf(stderr, "pz_make_glyph_templates: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu buzz and %zu tile templates written to %s\n", buzzEntries.size(), tileEntries.size(), argv[2]);
    return 0;
}
