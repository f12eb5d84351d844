#include "look/look.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "game/game_layout.h"
#include "game/template_cuts.h"
#include "imaging/png_io.h"
#include "platform/user_files.h"
#include "recog/glyph_templates.h"
#include "recog/run_length.h"
#include "settings/atomic_file.h"
#include "settings/profile_text.h"

namespace pz {

namespace {

constexpr const char* INI_FILE = "look.ini";
constexpr const char* SECTION = "LOOK";
// A look's INI is a dozen lines and a letter table a few kilobytes: far larger files are no
// look of ours and are not read.
constexpr uint64_t MAX_INI_BYTES = 64 * 1024;
constexpr uint64_t MAX_LETTERS_BYTES = 4 * 1024 * 1024;

struct LetterFile {
    int32_t set;
    const char* file;
};
constexpr LetterFile LETTER_FILES[] = {{TILE_LETTERS, "tiles.txt"}, {BUZZ_LETTERS, "buzz.txt"}};

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) {
        if (!text.empty()) text += ", ";
        text += p;
    }
    return text;
}

// The rows of one set of a table in glyph_templates.h's layout, split at each character code.
std::vector<LetterPicture> PicturesOf(std::span<const int32_t> table, int32_t set) {
    std::vector<LetterPicture> pictures;
    auto it = std::find(table.begin(), table.end(), set);
    if (table.end() - it < 3) return pictures;
    for (it += 3; it != table.end() && *it != TEMPLATE_SET_END;) {
        const auto code = std::find_if(it, table.end(), [](int32_t v) { return v < 0; });
        if (code == table.end()) break;
        LetterPicture p{TemplateCharacter(*code), std::vector<int32_t>(it, code)};
        p.rows.push_back(-1);
        pictures.push_back(std::move(p));
        it = code + 1;
    }
    return pictures;
}

void AppendSet(std::vector<int32_t>& table, int32_t set, const std::vector<LetterPicture>& pictures) {
    table.insert(table.end(), {set, TEMPLATE_THRESHOLD, 0});
    for (const LetterPicture& p : pictures) {
        table.insert(table.end(), p.rows.begin(), p.rows.end() - 1);
        table.push_back(-int32_t(static_cast<unsigned char>(p.letter)));
    }
    table.push_back(TEMPLATE_SET_END);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || c == '*'; }

// A letter table's text: one line a picture, "<letter> <rows, each closed by 0>".
bool ParseLetters(const std::string& text, std::vector<LetterPicture>& out) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#' || line == "\r") continue;
        std::istringstream fields(line);
        std::string letter;
        fields >> letter;
        if (letter.size() != 1 || !IsLetter(letter[0])) return false;
        LetterPicture p{letter[0], {}};
        for (int64_t v; fields >> v;) {
            if (v < 0 || v > 4096) return false;
            p.rows.push_back(int32_t(v));
        }
        if (!fields.eof() || p.rows.empty() || p.rows.back() != 0) return false;
        p.rows.push_back(-1);
        out.push_back(std::move(p));
    }
    return !out.empty();
}

std::string LettersText(const std::vector<LetterPicture>& pictures) {
    std::string text = "# one letter picture a line: the letter, then its rows of run lengths, each closed by 0\n";
    for (const LetterPicture& p : pictures) {
        text.push_back(p.letter);
        for (auto it = p.rows.begin(); it + 1 < p.rows.end(); ++it) {
            text.push_back(' ');
            text += std::to_string(*it);
        }
        text.push_back('\n');
    }
    return text;
}

std::string FilePath(const std::string& folder, const std::string& name) {
    return (FsPath(folder) / FsPath(name)).string();
}

}  // namespace

Look::Look() : letters_(GlyphTemplates, GlyphTemplates + GlyphTemplatesSize) {}

Bitmap Look::Picture(uint16_t id) const {
    const auto it = pictures_.find(id);
    return it != pictures_.end() ? it->second : LoadResourceBitmap(id);
}

void Look::SetPicture(uint16_t id, Bitmap picture) {
    shipped_ = false;
    pictures_[id] = std::move(picture);
}

std::vector<LetterPicture> Look::LetterPictures(int32_t set) const { return PicturesOf(letters_, set); }

void Look::SetLetters(int32_t set, const std::vector<LetterPicture>& pictures) {
    shipped_ = false;
    std::vector<int32_t> table;
    for (const LetterFile& f : LETTER_FILES) AppendSet(table, f.set, f.set == set ? pictures : LetterPictures(f.set));
    letters_ = std::move(table);
}

Look Look::Load(const std::string& folder) {
    Look look;
    look.shipped_ = false;
    look.name = FsPath(folder).filename().string();
    std::error_code error;
    if (!std::filesystem::is_directory(FsPath(folder), error)) {
        look.notes_.push_back("look " + folder + " not found: the shipped look is used");
        return look;
    }
    std::string bytes, why;
    if (!ReadWholeFile(FilePath(folder, INI_FILE), bytes, &why, MAX_INI_BYTES)) {
        look.notes_.push_back(std::string(INI_FILE) + ": " + why + ": the shipped colours are used");
    } else {
        const ProfileText ini(bytes);
        auto text = [&](const char* key) { return std::string(ini.Find(SECTION, key).value_or("")); };
        if (!text("name").empty()) look.name = text("name");
        const Point page{ProfileInt(text("page_width")), ProfileInt(text("page_height"))};
        if (!(page == look.pageSize)) {
            look.notes_.push_back(std::string(INI_FILE) + ": cut at a page of " + std::to_string(page.x) + " x " +
                                  std::to_string(page.y) + ", the game's page is 848 x 600");
        }
        std::vector<std::string> bad;
        for (auto [key, field] : {std::pair{"tile_tolerance", &look.tileTolerance}, std::pair{"buzz_tolerance", &look.buzzTolerance}}) {
            if (const int t = ProfileInt(text(key)); t > 0 && t < 256) {
                *field = t;
            } else {
                bad.push_back(key);
            }
        }
        if (!bad.empty()) look.notes_.push_back(std::string(INI_FILE) + ": no " + Join(bad) + " from 1 to 255: the shipped one is used");
        bad.clear();
        const std::pair<const char*, ColorRef*> colours[] = {{"tile_text", &look.colours.tileText},
                                                             {"buzz_text", &look.colours.buzzText},
                                                             {"panel_text", &look.colours.panelText},
                                                             {"panel_band", &look.colours.panelBand}};
        for (const auto& [key, field] : colours) {
            if (!ParseColour(text(key), *field)) bad.push_back(key);
        }
        if (!bad.empty()) look.notes_.push_back(std::string(INI_FILE) + ": no colour " + Join(bad) + ": the shipped one is used");
    }
    std::vector<std::string> missing, unreadable;
    for (const TemplateCut& cut : TEMPLATE_CUTS) {
        const std::string file = FilePath(folder, std::to_string(cut.id) + ".png");
        if (!std::filesystem::exists(FsPath(file), error)) {
            missing.push_back(std::to_string(cut.id));
            continue;
        }
        Bitmap picture = ReadPng(file, nullptr, MAX_TEMPLATE_PIXELS);
        if (picture.IsNull()) {
            unreadable.push_back(std::to_string(cut.id));
        } else {
            look.pictures_[cut.id] = std::move(picture);
        }
    }
    if (!missing.empty()) look.notes_.push_back("pictures " + Join(missing) + " missing: the shipped ones are used");
    if (!unreadable.empty()) {
        look.notes_.push_back("pictures " + Join(unreadable) + " unreadable or too large: the shipped ones are used");
    }
    for (const LetterFile& f : LETTER_FILES) {
        std::vector<LetterPicture> pictures;
        if (!ReadWholeFile(FilePath(folder, f.file), bytes, &why, MAX_LETTERS_BYTES)) {
            look.notes_.push_back(std::string(f.file) + ": " + why + ": the shipped letters are used");
        } else if (!ParseLetters(bytes, pictures)) {
            look.notes_.push_back(std::string(f.file) + ": not a letter table: the shipped letters are used");
        } else {
            look.SetLetters(f.set, pictures);
        }
    }
    look.shipped_ = false;
    return look;
}

bool Look::Save(const std::string& folder, bool overwrite, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(FsPath(folder), ec);
    if (!std::filesystem::is_directory(FsPath(folder), ec)) {
        error = "cannot make the folder " + folder;
        return false;
    }
    if (!overwrite) {
        for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder), ec)) {
            error = folder + " is not empty: nothing was written (" + entry.path().filename().string() + ")";
            return false;
        }
    }
    std::string ini = "[LOOK]\nname=" + name + "\npage_width=" + std::to_string(pageSize.x) +
                      "\npage_height=" + std::to_string(pageSize.y) +
                      "\ntile_tolerance=" + std::to_string(tileTolerance) +
                      "\nbuzz_tolerance=" + std::to_string(buzzTolerance) + "\ntile_text=" + ColourText(colours.tileText) +
                      "\nbuzz_text=" + ColourText(colours.buzzText) + "\npanel_text=" + ColourText(colours.panelText) +
                      "\npanel_band=" + ColourText(colours.panelBand) + "\n";
    if (!ReplaceFileAtomically(FilePath(folder, INI_FILE), ini, &error)) return false;
    for (const auto& [id, picture] : pictures_) {
        if (!WritePng(FilePath(folder, std::to_string(id) + ".png"), picture, &error)) return false;
    }
    for (const LetterFile& f : LETTER_FILES) {
        if (!ReplaceFileAtomically(FilePath(folder, f.file), LettersText(LetterPictures(f.set)), &error)) return false;
    }
    return true;
}

std::string LookFolder(const std::string& setting) {
    if (setting.empty()) return {};
    if (setting.find('/') != std::string::npos || setting.find('\\') != std::string::npos) return setting;
    return UserDataPath("looks/" + setting);
}

Look OpenLook(const std::string& setting) {
    return setting.empty() ? Look() : Look::Load(LookFolder(setting));
}

std::string ColourText(ColorRef colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
    return text;
}

bool ParseColour(const std::string& text, ColorRef& out) {
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        return false;
    }
    const unsigned long v = std::stoul(text, nullptr, 16);
    out = Rgb(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
    return true;
}

}  // namespace pz
