/*
 * Turns the lines delivered by the ReadMoreGames on the same object into rows of the dialog. For
 * each usable line fill sets the name and the store button and, if a picture is named, starts a
 * request; the answer is decoded off the main thread and ends in pictureDecoded, which puts the
 * picture on its row. The rows have to exist in the layout, since none are created here. Answers
 * can arrive late, so the dialog and the row are held as Refs and looked up again before use.
 */
#include "library/Scripts/Components/MoreGamesDialog.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Components/DownloadedPicture.h"
#include "library/Scripts/Components/NotificationRecord.h"
#include "library/Scripts/Components/ReadMoreGames.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Util.h"

// "Chess|com.example.chess|chess.png" gives all three fields; without the last part the picture is
// empty, and parts after the third are ignored. A carriage return is removed first, or it would
// end up in the last field.
std::optional<MoreGamesDialog::Entry> MoreGamesDialog::parse(const std::string& line) {
    std::string text = line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find('|', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (parts.size() < 2 || parts[0].empty() || !NotificationRecord::isPackageName(parts[1])) return std::nullopt;
    Entry entry{parts[0], parts[1], parts.size() > 2 ? parts[2] : ""};
    // A picture name is one file name of the "img/" folder.
    if (entry.picture.find_first_of("/\\?#%") != std::string::npos || entry.picture == "..") entry.picture.clear();
    return entry;
}

void MoreGamesDialog::onCreate() {
    if (auto* reader = gameObject().getComponent<ReadMoreGames>())
        reader->onList = [this](const std::vector<std::string>& lines) { fill(lines); };
}

void MoreGamesDialog::onDestroy() {
    // The picture store belongs to the context, not to the dialog, so what was put there is taken
    // out by name.
    for (const auto& name : pictureNames_) engine::ctx().pictures().remove(name);
}

void MoreGamesDialog::fill(const std::vector<std::string>& lines) {
    engine::Object* list = gameObject().find("Body/ImageBackground/List");
    if (!list) return;
    shown_ = 0;
    for (const std::string& line : lines) {
        auto entry = parse(line);
        if (!entry) continue;
        // Rows are numbered by accepted lines, so a rejected one leaves no gap: good, bad, good
        // fills Entry0 and Entry1. The first missing row ends the list, and further lines are
        // dropped.
        engine::Object* row = list->find("Entry" + std::to_string(shown_));
        if (!row) break;
        ++shown_;
        row->setActive(true);
        if (auto* text = row->find("Text") ? row->find("Text")->getComponent<engine::Text>() : nullptr)
            text->setText(entry->name);
        if (auto* button = row->getComponent<engine::Button>()) {
            // When fill runs again on the same row, an old listener would still open the earlier
            // package.
            button->onClick().removeAllListeners();
            button->onClick().addListener([package = entry->package] { Util::goToRateApp(package); });
        }
        if (!entry->picture.empty()) fetchPicture(*row, entry->picture);
    }
    if (engine::Object* empty = gameObject().find("Body/ImageBackground/TextEmpty")) empty->setActive(shown_ == 0);
}

void MoreGamesDialog::fetchPicture(engine::Object& row, const std::string& picture) {
    // A row without an "Image" child leaves this empty; the picture is then dropped in
    // pictureDecoded.
    engine::Ref<engine::Object> target(row.find("Image"));
    pictures_.push_back(engine::ctx().webRequests().get(
        ReadMoreGames::getURLImatge(Util::escapeURL(picture)), engine::WebRequestKind::Image,
        [self = engine::Ref<MoreGamesDialog>(this), target](const engine::WebAnswer& answer) {
            if (!answer.ok) {
                Logs::info("No picture for a game of the list: " + answer.error);
                return;
            }
            DownloadedPicture::decodeLater(answer.body, [self, target](std::optional<engine::RgbaPicture> decoded,
                                                                       const std::string& error) {
                if (MoreGamesDialog* dialog = self.get()) dialog->pictureDecoded(target, std::move(decoded), error);
            });
        }));
}

void MoreGamesDialog::pictureDecoded(const engine::Ref<engine::Object>& target,
                                     std::optional<engine::RgbaPicture> decoded, const std::string& error) {
    if (!decoded) {
        Logs::info("No picture for a game of the list: " + error);
        return;
    }
    engine::Object* holder = target.get();
    auto* image = holder ? holder->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // The name returned by the store is kept both for the sprite and for the removal in onDestroy.
    pictureNames_.push_back(engine::ctx().pictures().put(std::move(*decoded)));
    image->setSprite(pictureNames_.back());
    // Activated only after the sprite is set, so a failed download or decoding does not switch the
    // image on.
    holder->setActive(true);
}
