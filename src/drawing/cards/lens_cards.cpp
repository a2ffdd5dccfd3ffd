#include "drawing/cards/lens_cards.h"

#include <QDir>
#include <QImage>
#include <algorithm>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/program_dir.h"

namespace cifrala {

namespace {

constexpr int kTopic = 6;
constexpr int kMissingWidth = 420, kMissingHeight = 60;
constexpr int kNotePoints = 11;

void paint_lens_picture(TtekeningForm& w, const CardRequest&) {
    const QString name = lens_picture_name(language_index);
    const QImage picture(QDir(program_dir()).filePath(name));
    if (picture.isNull()) {
        // Without its picture the card says which file is missing.
        w.init(kMissingWidth, kMissingHeight);
        Surface& s = w.surface();
        s.set_font_size(12);
        s.cursor.x = 10;
        msg_param1 = name;
        w.my_textout_2(msg(lens_card_messages::kPictureMissing));
        return;
    }
    // Room at the right for the copy button in the top right corner, and
    // below the picture for the words that it is a general sketch.
    Surface& s = w.surface();
    s.set_font_size(kNotePoints);
    const QString note = msg(lens_card_messages::kGeneralSketch);
    const int note_height = s.text_height() + 6;
    const int width =
        std::max(picture.width(), s.text_width(note) + 8) + TtekeningForm::kCopyButtonRoom;
    w.init(width, picture.height() + note_height);
    w.surface().draw_picture(0, 0, picture, name);
    Surface& card = w.surface();
    card.set_font_size(kNotePoints);
    card.text_at(4, picture.height() + 3, note);
}

}  // namespace

QString lens_picture_name(int language) {
    return language == 1 ? QStringLiteral("alensformula.bmp")
                         : QStringLiteral("alenzenformule.bmp");
}

void register_lens_cards() {
    // At the lower right of the lens window, or where it covers nothing the
    // window wrote nearest to it.
    register_explanation_card(kTopic, {[](TtekeningForm& w, const CardRequest& r) {
                                           paint_lens_picture(w, r);
                                           w.place_lower_right();
                                           if (w.opener()) w.place_clear_of_opener(w.pos());
                                       },
                                       CardPlacement::Self});
}

}  // namespace cifrala
