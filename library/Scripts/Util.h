#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Actions that touch the device or leave the app: sharing, the report
// mail, store links, opening addresses, keeping the screen awake, toasts.
// All class-wide except goToTarnoWeb, which a screen binds to a button on
// a Util component.
class Util : public engine::Component {
public:
    // A short message over the screen for the given seconds, on mb's
    // screen. A request while a toast is showing is dropped. The toast
    // goes after its time whatever becomes of mb.
    static void showToast(engine::Component& mb, const std::string& text, float seconds);
    // The same, with a picture left of the text, once nothing is open over
    // the screen (an ad card that paid it, say): a toast under a card is
    // never seen.
    static void showToastWhenNothingIsOpen(engine::Component& mb, const std::string& text, float seconds,
                                           const std::string& picture);
    // A screen whose controls leave the toast's own place no room names
    // another: an empty object of this name, whose place and height the
    // toast takes.
    inline static const std::string toastPlace = "ToastPlace";
    // A message about something the player just did (a link that did not
    // open, a text copied): shown now, or once the toasts showing have
    // gone, for toastSeconds. At most waitingToasts wait; a message equal
    // to the one showing or to one waiting is not added again.
    static void showToastInTurn(const std::string& text);
    inline static constexpr std::size_t waitingToasts = 3;

    inline static const std::string toastTemplate = "CanvasToast";
    inline static const std::string toastTag = "Toast";

    // The app's share text ("compartir_punts" with the product name).
    static void share();
    // txt, a blank and the download link: to the Android send intent, the
    // iOS share sheet, or on the desktop to the clipboard with a toast.
    static void share(const std::string& txt);
    static std::string getDownloadLink();

    // The bug-report mail to the maker; txtAdd is its first line.
    static void SendEmail();
    static void SendEmail(const std::string& txtAdd);
    // URL query escaping (UTF-8 percent-encoding) with blanks as "%20".
    static std::string escapeURL(const std::string& text);

    static bool goToRateThisApp();
    // The store page of any app: the store app's address on a device, the
    // store's https web page elsewhere. False when no page could be named
    // (no store web host in this build); the address is then not opened.
    static bool goToRateApp(const std::string& pakage);
    // The maker's other apps in the store.
    static void goToMyAPPs();
    // Opens the address with the app the system has for it; when the
    // system says it could not, a toast tells the player so.
    static void goToURL(const std::string& url);
    // The maker's social-network page; bound to a button.
    void goToTarnoWeb();

    // Keeps the screen lit, and lets it sleep again under the system's rules.
    static void screenOn();
    static void screenOff();

    // Whether another app can be launched; false on every platform but
    // Android and on any failure.
    static bool isAppIsntalled(const std::string& package);

    inline static const std::string shareTag = "compartir_punts";
    inline static const std::string copiedTag = "copied_to_clipboard";
    inline static const std::string notOpenedTag = "link_not_opened";
    inline static const std::string mailSubject = "Game bugs";
    inline static constexpr float toastSeconds = 1.5f;

private:
    static engine::Routine hideToastAfter(float seconds);
    static void placeToast(engine::Object& toast);
    static engine::Routine toastWhenNothingIsOpen(engine::Ref<engine::Component> mb, std::string text, float seconds,
                                                  std::string picture);
    static void addPicture(engine::Object& toast, const std::string& picture);
    static bool nothingIsOpen();
    static bool noToastShowing();
    static void shareOnAndroid(const std::string& text);
    static void shareOnDesktop(const std::string& text);
    static void tellNotOpened(const std::string& url);
    // The loaded screen's own Util that keeps the waiting toasts; added
    // the first time, and gone with the screen.
    static Util& toastTurns();
    static bool isToastShowing(const std::string& text);
    engine::Routine showWaitingToasts();
    std::deque<std::string> waitingToasts_;
    bool showsWaitingToasts_ = false;
    static std::string mailBody(const std::string& txtAdd);
    static std::string storeWebPage(const std::string& pathAndKey, const std::string& value);
};
