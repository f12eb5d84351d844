#pragma once
// A look: how one game draws its page. The template pictures by id, the letter tables of the
// tiles and of the buzz word, the colours the readers isolate and a few numbers, kept in a
// folder:
//   look.ini          [LOOK] name, page_width, page_height, tile_tolerance, buzz_tolerance,
//                     tile_text, buzz_text, panel_text, panel_band (colours as RRGGBB)
//   <id>.png          the template pictures
//   tiles.txt         the tile letters, one picture a line: the letter, then its rows of
//   buzz.txt          run lengths as recog/run_length.h describes them
// The shipped look, drawn for our practice game, is built into the program; the looks a user
// teaches live in looks/ of the user's data folder. A look lacking something, or holding a
// file that cannot be read, takes the shipped look's part for it and says so in its notes.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "imaging/resources.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

struct LookColours {
    ColorRef tileText = 0x033C5F;
    ColorRef buzzText = 0x033C5F;
    ColorRef panelText = 0x212121;  // the end screen's "game over" on its bar
    ColorRef panelBand = 0x0096FF;  // the band under or over that bar
    friend bool operator==(const LookColours&, const LookColours&) = default;
};

// One letter picture of a table: the glyph's rows of run lengths (ending in -1).
struct LetterPicture {
    char letter;
    std::vector<int32_t> rows;
};

class Look : public PictureSource {
public:
    // The shipped look.
    Look();

    // The look in folder. What is missing, unreadable or too large comes from the shipped
    // look, each such part named once in Notes().
    static Look Load(const std::string& folder);
    // Writes the look into folder, made when missing. An existing look.ini or picture is
    // replaced only when overwrite is set; false with a message otherwise.
    bool Save(const std::string& folder, bool overwrite, std::string& error) const;

    bool Shipped() const { return shipped_; }
    Bitmap Picture(uint16_t id) const override;
    // Both letter sets in the layout of recog/glyph_templates.h, for TextRecog.
    std::span<const int32_t> Letters() const { return letters_; }

    // Replaces a picture or a letter table (calibration builds a look this way).
    void SetPicture(uint16_t id, Bitmap picture);
    void SetLetters(int32_t set, const std::vector<LetterPicture>& pictures);
    // The pictures of a set, in table order.
    std::vector<LetterPicture> LetterPictures(int32_t set) const;
    // The pictures this look has of its own, by id.
    const std::map<uint16_t, Bitmap>& OwnPictures() const { return pictures_; }

    const std::vector<std::string>& Notes() const { return notes_; }

    std::string name = "shipped";
    Point pageSize{848, 600};
    // How far a pixel's channels may lie from the letters' colour for the pixel to count as
    // ink: a smoothed face needs more, so that its letters stay in one piece.
    int32_t tileTolerance = 15;
    int32_t buzzTolerance = 15;
    LookColours colours;

private:
    std::map<uint16_t, Bitmap> pictures_;
    std::vector<int32_t> letters_;
    std::vector<std::string> notes_;
    bool shipped_ = true;
};

// The folder of the look a setting names: "" is the shipped look (empty result), a name
// without a slash a folder in looks/ of the user's data folder, anything else a path.
std::string LookFolder(const std::string& setting);
// The look a setting names (see LookFolder).
Look OpenLook(const std::string& setting);

// "RRGGBB" of a colour and back; false for anything else.
std::string ColourText(ColorRef colour);
bool ParseColour(const std::string& text, ColorRef& out);

}  // namespace pz
