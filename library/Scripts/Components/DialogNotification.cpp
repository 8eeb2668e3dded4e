/*
 * Keeps one server message in the preferences and shows it in a dialog whose text, picture and
 * buttons depend on the message's type. Creation first shows the message stored earlier, if it is
 * due, and then asks the server for a newer one; the answer and its picture are only stored, so
 * they appear at a later creation. A day mark and a no-more flag decide whether the stored message
 * is due. The button handlers close the dialog and write those marks, and a different message from
 * the server clears the day mark.
 */
#include "library/Scripts/Components/DialogNotification.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Components/DownloadedPicture.h"
#include "library/Scripts/Components/NotificationRecord.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Platform.h"
#include "library/Scripts/ServerAddresses.h"
#include "library/Scripts/Util.h"
#include "engine/text/TextEdits.h"

namespace {

// A tick is 100 ns: 86,400 seconds times 10,000,000 ticks.
constexpr std::int64_t ticksPerDay = 864000000000LL;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t daysBeforeEpoch = 719162;

const std::string panelPath = "ImageBackground/PanelVertical/PanelSubtitle";

std::string trim(const std::string& s) { return std::string(engine::trim(s, " \t\r\n")); }

std::string platformName() {
    if (Platform::isAndroid()) return "Android";
    if (Platform::isIPhone()) return "IPhonePlayer";
    return "LinuxPlayer";
}

// The types whose main button hands the package to Util::goToRateApp, so without a valid package
// name they are not shown. Keep this in step with the BOTO_DESCARGAR cases of buttonsOf.
bool needsPackage(int type) {
    return type == DialogNotification::CRITICAL_UPDATE || type == DialogNotification::PUBLICITY ||
           type == DialogNotification::PUBLICITY_MESSAGE_FIX;
}

bool hasPicture(int type) {
    return type == DialogNotification::PUBLICITY || type == DialogNotification::PUBLICITY_MESSAGE_FIX ||
           type == DialogNotification::PUBLICITY_MESSAGE_LINK;
}

void setLabel(engine::Object* button, const std::string& tag) {
    if (!button) return;
    // An empty tag means the type has no such button; a tag brings back a button that an earlier
    // message hid.
    button->setActive(!tag.empty());
    if (auto* text = button->getComponentInChildren<engine::Text>(true)) text->setText(Idioma::getText(tag));
}

}  // namespace

// The click handlers ask this table too, so changing a label here also changes what onMain and
// onThird do.
DialogNotification::Buttons DialogNotification::buttonsOf(int type) {
    switch (type) {
        case CRITICAL_UPDATE:
            return {BOTO_DESCARGAR, "", ""};
        case PUBLICITY:
        case PUBLICITY_MESSAGE_FIX:
            return {BOTO_DESCARGAR, BOTO_DESPRES, BOTO_NO_GRACIES};
        case INTERNAL_MESSAGE:
            return {BOTO_OK, "", ""};
        default:  // 2, 5, 7 and above
            return {BOTO_OK, BOTO_CANCELAR, ""};
    }
}

std::string DialogNotification::requestAddress(const std::string& server, const std::string& lastDialogId) {
    std::string version = engine::ctx().device().version;
    // Dots are dropped: version "1.2.3" goes out as "123".
    version.erase(std::remove(version.begin(), version.end(), '.'), version.end());
    const std::string language = Idioma::getIdioma();
    return server + "?package=" + Util::escapeURL(engine::ctx().device().identifier) +
           "&platform=" + Util::escapeURL(platformName()) + "&language=" + Util::escapeURL(language) +
           "&lastDialogId=" + Util::escapeURL(lastDialogId) + "&version=" + Util::escapeURL(version) +
           "&lang=" + Util::escapeURL(language);
}

// Every moment of one local date gives the same value, so differences are whole days. 1970-01-01
// gives 719162 * 864000000000 = 621355968000000000.
std::int64_t DialogNotification::midnightTicks(std::int64_t unixSeconds) {
    const engine::DateTime local = engine::WallClock::unixToLocal(unixSeconds);
    return (local.daysSinceEpoch() + daysBeforeEpoch) * ticksPerDay;
}

// Can give fewer fields than a full record, so callers check the size before indexing. The fields
// are 0 id, 1 type, 2 package, 3 message, 4 picture name for the image server, 5 picture as
// base64.
std::vector<std::string> DialogNotification::getSplitInformation() const {
    return NotificationRecord::read(engine::prefs().getString(recordKey, ""));
}

void DialogNotification::onCreate() {
    const std::int64_t gap = dayGap();
    shaMostrat = false;
    // The first creation only sets its flag and shows nothing; the request below still runs, so a
    // message can be ready for the next time.
    if (engine::prefs().getInt(firstOpenKey, 0) == 0) {
        engine::prefs().setInt(firstOpenKey, 1);
    } else if (gap >= 1) {
        showDialog();
    }
    downloadNotifications();
}

void DialogNotification::onDestroy() {
    // The picture store belongs to the context, not to the dialog, so the entry made by
    // showPicture is taken out here.
    if (!pictureName_.empty()) engine::ctx().pictures().remove(pictureName_);
}

// Local dates passed since the day mark: 0 on the marked date, 1 on the next. A mark that is zero,
// negative or not a number counts as none and gives the largest value, so the message is due at
// once. A mark on a later date than today gives a negative gap and holds the message back.
std::int64_t DialogNotification::dayGap() const {
    const std::string mark = engine::prefs().getString(dayMarkKey, "0");
    std::int64_t ticks = 0;
    try {
        ticks = std::stoll(mark);
    } catch (const std::exception&) {
        ticks = 0;
    }
    if (ticks <= 0) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t today = midnightTicks(engine::ctx().wallClock().unixSeconds());
    return (today - ticks) / ticksPerDay;
}

void DialogNotification::saveTicks() {
    engine::prefs().setString(dayMarkKey, std::to_string(midnightTicks(engine::ctx().wallClock().unixSeconds())));
}

void DialogNotification::resetTicks() { engine::prefs().setString(dayMarkKey, "0"); }

// The flag belongs to one package and id, so a message with a new id can still show.
// isDontShowMore has to build the key the same way.
void DialogNotification::dontShowMore(const std::string& package, const std::string& id) {
    engine::prefs().setInt(noMoreKey + package + id, 1);
}

bool DialogNotification::isDontShowMore(const std::string& package, const std::string& id) const {
    return engine::prefs().getInt(noMoreKey + package + id, 0) == 1;
}

void DialogNotification::showDialog() {
    // A type that is not a number makes stoi throw; the handler below logs it and no dialog opens.
    try {
        const std::vector<std::string> info = getSplitInformation();
        if (info.size() < NotificationRecord::fieldCount) return;
        const std::string id = trim(info[0]);
        const int type = std::stoi(trim(info[1]));
        const std::string package = trim(info[2]);
        const std::string message = trim(info[3]);
        std::string url;
        // The link is what follows the first ": ", so "Sale: LINK" gives LINK. Without that
        // separator it stays empty, and create throws.
        if (type == PUBLICITY_MESSAGE_LINK) {
            const auto at = info[3].find(": ");
            if (at != std::string::npos) url = info[3].substr(at + 2);
        }
        const std::string image = trim(info[5]);
        if (type <= 0) return;
        const bool packageOk = NotificationRecord::isPackageName(package);
        if (needsPackage(type) && !packageOk) {
            Logs::info("Server message " + id + " not shown: \"" + package + "\" is not a package name");
            return;
        }
        // With position 0, rfind tests just the start of the text, so the scheme has to come first
        // and in lower case.
        if (type == PUBLICITY_MESSAGE_LINK && !url.empty() && url.rfind("https://", 0) != 0) {
            Logs::info("Server message " + id + " not shown: its link is not an https address");
            return;
        }
        if (isDontShowMore(package, id) || (packageOk && Util::isAppIsntalled(package))) return;
        create(type, message, package, id, image, url);
    } catch (const std::exception& e) {
        Logs::exception(e, &gameObject());
    }
}

// Fills the dialog and activates the body as the last step, so an exception on the way does not
// open a half-filled one.
void DialogNotification::create(int type, const std::string& message, const std::string& package,
                                const std::string& id, const std::string& image, const std::string& url) {
    body_ = gameObject().find("Body");
    engine::Object* body = body_.get();
    if (!body) return;
    shaMostrat = true;
    engine::Object* panel = body->find(panelPath);
    engine::Object* picture = body->find(panelPath + "/ImageTitleMessage");
    engine::Object* title = body->find(panelPath + "/TextTitleMessage");
    engine::Object* text = body->find("ImageBackground/PanelVertical/TextMessage");
    // An earlier message may have left both visible; they come back only for types with a picture.
    if (picture) picture->setActive(false);
    if (panel) panel->setActive(false);

    if (hasPicture(type)) {
        // A missing or damaged stored picture is fetched for a later showing, and the dialog does
        // not wait for it. The panel opens all the same, because it also holds the title.
        if (!showPicture(image)) downloadImage(getSplitInformation());
        if (panel) panel->setActive(true);
    }

    std::string titleText;
    std::string bodyText = message;
    if (type == PUBLICITY_MESSAGE_FIX) {
        titleText = Idioma::getText("new_free_game");
        bodyText = Idioma::getText("msg_publicitat");
        engine::replaceAll(bodyText, "#appname", message);
    } else if (type == PUBLICITY_MESSAGE_LINK) {
        std::string joined = message;
        // "Sale: LINK" becomes "Sale#LINK", which gives the title "Sale" and the text "LINK". A
        // further # ends the text.
        engine::replaceAll(joined, ": ", "#");
        const auto at = joined.find('#');
        if (at == std::string::npos) throw std::runtime_error("a link message without \": \"");
        titleText = joined.substr(0, at);
        const auto end = joined.find('#', at + 1);
        bodyText = joined.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    if (title)
        if (auto* t = title->getComponent<engine::Text>()) t->setText(titleText);
    if (text)
        if (auto* t = text->getComponent<engine::Text>()) t->setText(bodyText);

    labelButtons(type);
    auto attach = [body](const std::string& path, std::function<void()> action) {
        engine::Object* button = body->find("ImageBackground/Buttons2/" + path);
        if (!button) return;
        if (auto* b = button->getComponent<engine::Button>()) {
            // Listeners left from an earlier message carry that message's values and would act
            // along with the new ones.
            b->onClick().removeAllListeners();
            b->onClick().addListener(std::move(action));
        }
    };
    attach("Button2", [this, type, package, id, url] { onMain(type, package, id, url); });
    attach("Button1", [this] { onSecond(); });
    attach("Button0", [this, type, package, id] { onThird(type, package, id); });
    body->setActive(true);
}

void DialogNotification::labelButtons(int type) {
    const Buttons labels = buttonsOf(type);
    engine::Object* body = body_.get();
    setLabel(body->find("ImageBackground/Buttons2/Button2"), labels.main);
    setLabel(body->find("ImageBackground/Buttons2/Button1"), labels.second);
    setLabel(body->find("ImageBackground/Buttons2/Button0"), labels.third);
}

void DialogNotification::onMain(int type, const std::string& package, const std::string& id, const std::string& url) {
    if (buttonsOf(type).main == BOTO_DESCARGAR) {
        // Taking the offer settles it, so this message is not shown again. A critical update gets
        // no flag and can come back.
        if (type == PUBLICITY || type == PUBLICITY_MESSAGE_FIX) dontShowMore(package, id);
        Util::goToRateApp(package);
    }
    if (type == PUBLICITY_MESSAGE_LINK && !url.empty()) Util::goToURL(url);
    if (engine::Object* body = body_.get()) body->setActive(false);
}

// Puts the message off: with today as the day mark, dayGap gives 0 until the local date changes.
void DialogNotification::onSecond() {
    if (engine::Object* body = body_.get()) body->setActive(false);
    saveTicks();
}

void DialogNotification::onThird(int type, const std::string& package, const std::string& id) {
    if (buttonsOf(type).third == BOTO_NO_GRACIES) dontShowMore(package, id);
    if (engine::Object* body = body_.get()) body->setActive(false);
}

void DialogNotification::downloadNotifications() {
    const std::string server = ServerAddresses::messageServer();
    if (server.empty()) return;
    const std::vector<std::string> stored = getSplitInformation();
    const std::string address = requestAddress(server, stored.empty() ? "" : trim(stored[0]));
    Logs::debug("Server message request: " + address);
    message_ = engine::ctx().webRequests().get(address, engine::WebRequestKind::Message,
                                               [this](const engine::WebAnswer& answer) { received(answer); });
}

void DialogNotification::received(const engine::WebAnswer& answer) {
    if (!answer.ok) {
        Logs::info("No server message: " + answer.error);
        return;
    }
    std::string error;
    auto fields = NotificationRecord::fromJson(answer.body, error);
    if (!fields) {
        Logs::info("Server message ignored: " + error);
        return;
    }
    const std::vector<std::string> stored = getSplitInformation();
    if (stored.size() >= 5) {
        // Another id or package means a new message, which must not wait because the old one was
        // put off. The same message keeps its mark.
        const bool otherPackage = trim(stored[2]) != trim((*fields)[2]);
        if (otherPackage || trim(stored[0]) != trim((*fields)[0])) resetTicks();
    }
    // Image data of the stored record stays when the same message comes again.
    if (stored.size() >= NotificationRecord::fieldCount && (*fields)[5].empty() && stored[0] == (*fields)[0] &&
        stored[2] == (*fields)[2] && stored[4] == (*fields)[4])
        (*fields)[5] = stored[5];
    // Stored before the picture is asked for, because imageDecoded accepts a picture only if it
    // matches the stored record.
    engine::prefs().setString(recordKey, NotificationRecord::store(*fields));
    int type = 0;
    try {
        type = std::stoi((*fields)[1]);
    } catch (const std::exception&) {
        return;
    }
    if (hasPicture(type) && (*fields)[5].empty()) downloadImage(*fields);
}

// The copy of the record travels with the request and later tells which message the picture
// belongs to.
void DialogNotification::downloadImage(std::vector<std::string> info) {
    const std::string server = ServerAddresses::imageServer();
    if (server.empty() || info.size() < NotificationRecord::fieldCount || info[4].empty()) return;
    const std::string address = server + Util::escapeURL(info[4]);
    // Showing a message and receiving one can both start a download, so the requests are kept side
    // by side.
    images_.push_back(engine::ctx().webRequests().get(
        address, engine::WebRequestKind::Image,
        [this, info](const engine::WebAnswer& answer) { imageReceived(info, answer); }));
}

void DialogNotification::imageReceived(const std::vector<std::string>& info, const engine::WebAnswer& answer) {
    if (!answer.ok) {
        Logs::info("No picture for the server message: " + answer.error);
        return;
    }
    // Decoding ends later, when the dialog may be gone, so the callback checks its reference
    // first.
    DownloadedPicture::decodeLater(
        answer.body, [self = engine::Ref<DialogNotification>(this), info](std::optional<engine::RgbaPicture> picture,
                                                                         const std::string& error) {
            if (DialogNotification* dialog = self.get()) dialog->imageDecoded(info, std::move(picture), error);
        });
}

void DialogNotification::imageDecoded(const std::vector<std::string>& info, std::optional<engine::RgbaPicture> picture,
                                      std::string error) {
    auto base64 = picture ? DownloadedPicture::toBase64Png(*picture, error) : std::nullopt;
    if (!base64) {
        Logs::info("Picture of the server message refused: " + error);
        return;
    }
    // Stored only into the record of the message it belongs to.
    std::vector<std::string> stored = getSplitInformation();
    // A newer message may have been stored while the picture was on its way. Without this check,
    // message 8 could show the picture of message 7.
    if (stored.size() < NotificationRecord::fieldCount || stored[0] != info[0] || stored[2] != info[2] ||
        stored[4] != info[4]) {
        Logs::info("Picture of an older server message dropped");
        return;
    }
    stored[5] = *base64;
    engine::prefs().setString(recordKey, NotificationRecord::store(stored));
}

// Tells whether the stored data is usable, not whether the picture is visible. False makes create
// download it again; a dialog with no place for the picture gives true, since another download
// would not help.
bool DialogNotification::showPicture(const std::string& base64) {
    if (base64.empty()) return false;
    std::string error;
    auto picture = DownloadedPicture::fromBase64(base64, error);
    engine::Object* holder = body_.get() ? body_->find(panelPath + "/ImageTitleMessage") : nullptr;
    if (!picture) {
        Logs::info("Stored picture not shown: " + error);
        return false;
    }
    if (!holder) return true;
    auto* image = holder->getComponent<engine::Image>();
    if (!image) return true;
    // The old entry goes before its name is overwritten, or it would stay in the store with no
    // name left to remove it by.
    if (!pictureName_.empty()) engine::ctx().pictures().remove(pictureName_);
    pictureName_ = engine::ctx().pictures().put(std::move(*picture));
    image->setSprite(pictureName_);
    holder->setActive(true);
    return true;
}
