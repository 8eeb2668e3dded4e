/*
 * Shows short messages over the screen and hands text, mail and addresses to the system. A toast
 * is found by its tag, so the tagged objects in the world are the shared state that tells whether
 * one is showing. Direct requests are dropped while a toast is up; showToastInTurn instead queues
 * them on a Util kept by its own root object, whose routine shows them one after another. Sharing
 * and links pick a form by platform, and the mail, store and page addresses all pass through
 * goToURL, so a failed opening comes back as a queued toast.
 */
#include "library/Scripts/Util.h"

#include <algorithm>

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/BuildSettings.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/IphoneId.h"
#include "library/Scripts/Platform.h"
#include "library/Scripts/Plugins/GeneralSharingiOSBridge.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"
#include "library/Scripts/SpokenMode.h"
#include "engine/text/TextEdits.h"

namespace {

const engine::DeviceInfo& device() { return engine::ctx().device(); }

// The characters a query value may carry unescaped. The ranges are spelled out, so the answer does
// not vary with the locale.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

// Percent-encoding of a query value, with a blank as "+".
std::string escapeQueryValue(const std::string& text) {
    std::string out;
    // The worst case is three characters for each byte, so the string does not grow while it is
    // filled.
    out.reserve(text.size() * 3);
    // Bytes are read as unsigned, because a char above 127 may be negative and would print as a
    // longer hex number. "é" in UTF-8 is the bytes C3 and A9 and comes out as "%C3%A9".
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for the percent sign, two hex digits and the closing null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string publisherWith(const std::string& separator) {
    std::string name = BuildSettings::publisherName;
    engine::replaceAll(name, " ", separator);
    return name;
}

}  // namespace

// Nothing is shown or spoken when a toast is already up, the template is not registered or it
// cannot be built. A toast without the expected label still appears, is placed and is spoken.
void Util::showToast(engine::Component& mb, const std::string& text, float seconds) {
    engine::World& world = engine::world();
    if (!world.findWithTag(toastTag).empty()) return;
    if (!world.hasTemplate(toastTemplate)) return;
    engine::Object* toast = world.instantiate(toastTemplate);
    if (!toast) return;
    if (engine::Object* label = toast->find("Toast/TextToast")) {
        if (auto* widget = label->getComponent<engine::Text>()) widget->setText(text);
    }
    placeToast(*toast);
    SpokenMode::say(text);
    // Timed on the toast itself: a caller hidden or gone before the time
    // is up would leave the toast for good, and with it every later toast
    // dropped.
    toast->addComponent<Util>().startRoutine(hideToastAfter(seconds));
}

void Util::showToastWhenNothingIsOpen(engine::Component& mb, const std::string& text, float seconds,
                                      const std::string& picture) {
    mb.startRoutine(toastWhenNothingIsOpen(engine::Ref<engine::Component>(&mb), text, seconds, picture));
}

bool Util::nothingIsOpen() { return engine::world().layers().empty(); }

bool Util::noToastShowing() { return engine::world().findWithTag(toastTag).empty(); }

// The text and picture are taken by value because the routine runs on after its caller has
// returned, when references to the caller's strings could be dead. The component is held as a Ref
// for the same reason: it may be gone once the wait is over, and then no toast is shown.
engine::Routine Util::toastWhenNothingIsOpen(engine::Ref<engine::Component> mb, std::string text, float seconds,
                                             std::string picture) {
    co_await engine::waitUntil(&Util::nothingIsOpen);
    engine::Component* runner = mb.get();
    if (!runner) co_return;
    showToast(*runner, text, seconds);
    engine::World& world = engine::world();
    // showToast returns nothing, so the toast is looked up again by its tag. The name check picks
    // the one built from the template.
    for (engine::Object* toast : world.findWithTag(toastTag))
        if (toast->name() == toastTemplate) addPicture(*toast, picture);
}

void Util::addPicture(engine::Object& toast, const std::string& picture) {
    engine::Object* panel = toast.find("Toast");
    engine::Object* label = panel ? panel->find("TextToast") : nullptr;
    // A toast that already has a picture is left alone, so its label is not changed twice.
    if (!label || picture.empty() || panel->find("ImagePicture")) return;
    // Everything is sized from the panel's height, so placeToast must have set that first. With a
    // height of 100 the picture is 70 by 70 at x -52.5, and the text starts from x 52.5 with a
    // width of 140.
    const float side = panel->transform().size.y * 0.7f;
    engine::Object& image = panel->addChild("ImagePicture");
    image.transform().size = {side, side};
    image.transform().localPosition = {-side * 0.75f, 0.0f, 0.0f};
    image.addComponent<engine::Image>().setSprite(picture);
    // The text moves right of the picture.
    label->transform().localPosition.x = side * 0.75f;
    if (auto* text = label->getComponent<engine::Text>()) text->setAlignment(engine::TextAlign::Left);
    label->transform().size.x = side * 2.0f;
}

// Without a place object on the screen, or without a panel in the toast, the template's own
// position stays.
void Util::placeToast(engine::Object& toast) {
    engine::Object* panel = toast.find("Toast");
    const engine::Object* place = engine::world().find(toastPlace);
    if (!panel || !place) return;
    // Both hang from a root the size of the canvas.
    engine::Transform& to = panel->transform();
    const engine::Transform& from = place->transform();
    to.localPosition = from.localPosition;
    to.anchor = from.anchor;
    // The height can shrink but not grow: a panel of 120 in a place of 80 becomes 80, while a
    // panel of 80 in a place of 120 stays 80. The label then takes the same height.
    to.size.y = std::min(to.size.y, from.size.y);
    if (engine::Object* label = panel->find("TextToast")) label->transform().size.y = to.size.y;
}

engine::Routine Util::hideToastAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    engine::World& world = engine::world();
    // Removes each object with the toast tag, which includes the one this routine runs on, so
    // nothing may follow the loop that needs the component.
    for (engine::Object* part : world.findWithTag(toastTag)) world.destroy(*part);
}

void Util::showToastInTurn(const std::string& text) {
    Util& turns = toastTurns();
    // Both conditions matter. When the last toast has just gone but messages still wait, showing
    // this one at once would let it overtake them.
    if (turns.waitingToasts_.empty() && noToastShowing()) {
        showToast(turns, text, toastSeconds);
        return;
    }
    std::deque<std::string>& waiting = turns.waitingToasts_;
    if (isToastShowing(text) || std::find(waiting.begin(), waiting.end(), text) != waiting.end()) return;
    if (waiting.size() >= waitingToasts) {
        engine::log().write(engine::LogLevel::Warning, "Too many toasts waiting, not showing \"" + text + "\"");
        return;
    }
    waiting.push_back(text);
    if (!turns.showsWaitingToasts_) {
        // The flag keeps a second routine from starting on the same queue. It is set before the
        // start, so it already holds if the routine runs at once.
        turns.showsWaitingToasts_ = true;
        turns.startRoutine(turns.showWaitingToasts());
    }
}

engine::Routine Util::showWaitingToasts() {
    while (!waitingToasts_.empty()) {
        // Whatever toast shows, and whoever ends it.
        co_await engine::waitUntil(&Util::noToastShowing);
        // Copied before the pop, which destroys the string at the front.
        const std::string next = waitingToasts_.front();
        waitingToasts_.pop_front();
        showToast(*this, next, toastSeconds);
    }
    // Cleared as soon as the queue is empty, even while the last toast is still up. A message
    // arriving then is queued and starts a new routine, which waits for that toast.
    showsWaitingToasts_ = false;
}

bool Util::isToastShowing(const std::string& text) {
    for (engine::Object* toast : engine::world().findWithTag(toastTag)) {
        const engine::Object* label = toast->find("Toast/TextToast");
        // The tag may sit on a canvas that holds the panel or on the panel itself, so both paths
        // to the label are tried.
        if (!label) label = toast->find("TextToast");
        const auto* widget = label ? label->getComponent<engine::Text>() : nullptr;
        if (widget && widget->text() == text) return true;
    }
    return false;
}

// Its own object, so that no button's hiding ends the turns.
Util& Util::toastTurns() {
    static const std::string name = "ToastTurns";
    engine::World& world = engine::world();
    for (auto& root : world.roots())
        if (root->name() == name)
            if (auto* turns = root->getComponent<Util>()) return *turns;
    auto host = std::make_unique<engine::Object>(name);
    // The reference stays good after the host moves into the world, since only the owning pointer
    // moves, not the object.
    Util& turns = host->addComponent<Util>();
    world.addRoot(std::move(host));
    return turns;
}

void Util::share() {
    std::string text = Idioma::getText(shareTag);
    engine::replaceAll(text, "#appname", device().productName);
    share(text);
}

void Util::share(const std::string& txt) {
    const std::string shared = txt + " " + getDownloadLink();
    if (Platform::isAndroid())
        shareOnAndroid(shared);
    else if (Platform::isIPhone())
        GeneralSharingiOSBridge::ShareSimpleText(shared);
    else if (Platform::isDesktop())
        shareOnDesktop(shared);
}

void Util::shareOnAndroid(const std::string& text) {
    PlatformBridge::AndroidIntent intent;
    intent.action = PlatformBridge::AndroidIntent::ACTION_SEND;
    intent.type = "text/plain";
    intent.extras[PlatformBridge::AndroidIntent::EXTRA_TEXT] = text;
    PlatformBridge::current().androidStartActivity(intent);
}

void Util::shareOnDesktop(const std::string& text) {
    if (PlatformBridge::current().shareText(text)) return;
    // Reached when the bridge reports that it did not share the text; the toast then tells the
    // player where the text went.
    PlatformBridge::current().copyToClipboard(text);
    showToastInTurn(Idioma::getText(copiedTag));
}

std::string Util::getDownloadLink() {
    // An address the bridge gives for the app itself wins over both stores. Without one, an iPhone
    // gets the App Store page, and every other platform, the desktop included, the Android store's
    // page.
    if (std::string own = PlatformBridge::current().ownAddress(); !own.empty()) return own;
    if (Platform::isIPhone())
        return std::string("https://") + BuildSettings::iosStoreWebHost + "/app/id" +
               IphoneId::getIphoneId(device().identifier);
    return std::string("https://") + BuildSettings::androidStoreWebHost + "/store/apps/details?id=" +
           device().identifier;
}

void Util::SendEmail() { SendEmail(""); }

void Util::SendEmail(const std::string& txtAdd) {
    goToURL(std::string("mailto:") + BuildSettings::supportEmail + "?subject=" + escapeURL(mailSubject) +
            "&body=" + escapeURL(mailBody(txtAdd)));
}

// Lines end in CRLF, which escapeURL turns into "%0D%0A". For "hello" the body is hello, the app
// identifier, the language, an empty line, then the product name and version between dashes. With
// an empty txtAdd the first line is blank.
std::string Util::mailBody(const std::string& txtAdd) {
    const std::string crlf = "\r\n";
    return txtAdd + crlf + device().identifier + crlf + Idioma::getIdioma() + crlf + crlf + "--- " +
           device().productName + " " + device().version + " ---" + crlf + crlf;
}

std::string Util::escapeURL(const std::string& text) {
    std::string escaped = escapeQueryValue(text);
    // A plus sign in the text is already "%2B" here, so each "+" left stands for a blank: "a b+c"
    // goes through "a+b%2Bc" to "a%20b%2Bc".
    engine::replaceAll(escaped, "+", "%20");
    return escaped;
}

bool Util::goToRateThisApp() { return goToRateApp(device().identifier); }

// True means that an address was handed to goToURL, not that it opened; a failed opening is told
// by the toast.
bool Util::goToRateApp(const std::string& pakage) {
    if (Platform::isAndroid()) {
        // On Android the store follows the installer's name, so a copy installed from Amazon's
        // store opens that store's app.
        if (device().installerName.find("amazon") != std::string::npos)
            goToURL("amzn://apps/android?p=" + pakage);
        else
            goToURL("market://details?id=" + pakage);
    } else if (Platform::isIPhone()) {
        goToURL(std::string("itms-apps://") + BuildSettings::iosStoreHost + "/app/id" + IphoneId::getIphoneId(pakage));
    } else {
        if (std::string(BuildSettings::androidStoreWebHost).empty()) return false;
        goToURL(storeWebPage("/store/apps/details?id=", pakage));
    }
    return true;
}

void Util::goToMyAPPs() {
    if (Platform::isAndroid())
        goToURL("market://search?q=pub:" + publisherWith("+"));
    else if (Platform::isIPhone())
        goToURL(BuildSettings::iosDeveloperPage);
    else
        goToURL(storeWebPage("/store/search?q=", BuildSettings::publisherName));
}

// A platform without a store app opens the store's web page.
std::string Util::storeWebPage(const std::string& pathAndKey, const std::string& value) {
    return std::string("https://") + BuildSettings::androidStoreWebHost + pathAndKey + escapeURL(value);
}

void Util::goToURL(const std::string& url) {
    PlatformBridge& bridge = PlatformBridge::current();
    // Set before the opening, so that a failure reported during openUrl already finds its handler.
    bridge.setOpenFailed(&Util::tellNotOpened);
    bridge.openUrl(url);
}

// The address is ignored, and the parameter is there for the bridge's callback. The message goes
// through the queue so that a toast already showing does not swallow it.
void Util::tellNotOpened(const std::string&) { showToastInTurn(Idioma::getText(notOpenedTag)); }

void Util::goToTarnoWeb() { goToURL(BuildSettings::socialPage); }

void Util::screenOn() { engine::ctx().screen().setSleepTimeout(engine::Screen::NeverSleep); }

void Util::screenOff() { engine::ctx().screen().setSleepTimeout(1); }

bool Util::isAppIsntalled(const std::string& package) {
    if (!Platform::isAndroid()) return false;
    // Any exception from the bridge is logged and ends in the false below, so callers need no
    // handling of their own.
    try {
        engine::log().write(engine::LogLevel::Info, " ********LaunchOtherApp ");
        return PlatformBridge::current().androidLaunchIntentExists(package);
    } catch (const std::exception& e) {
        engine::log().write(engine::LogLevel::Info, std::string("exception") + e.what());
    } catch (...) {
        engine::log().write(engine::LogLevel::Info, "exception");
    }
    return false;
}
