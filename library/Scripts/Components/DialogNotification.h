#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/ImageCodec.h"
#include "engine/services/WebRequests.h"

// The maker's message to the players: fetched from the message server
// each time the component is created and stored; the message stored by an
// earlier fetch is shown, at most once per screen opening, unless it is
// the first run, the player put it off today, silenced it, or the
// promoted app is installed. Expects "Body" with the layout paths below.
class DialogNotification : public engine::Component {
public:
    static constexpr int CRITICAL_UPDATE = 1;
    static constexpr int UPDATE = 2;
    static constexpr int PUBLICITY = 3;
    static constexpr int INTERNAL_MESSAGE = 4;
    static constexpr int MESSAGE = 5;
    static constexpr int PUBLICITY_MESSAGE_FIX = 6;
    static constexpr int PUBLICITY_MESSAGE_LINK = 7;

    inline static const std::string BOTO_OK = "OK";
    inline static const std::string BOTO_DESCARGAR = "download";
    inline static const std::string BOTO_CANCELAR = "close";
    inline static const std::string BOTO_DESPRES = "later";
    inline static const std::string BOTO_NO_GRACIES = "no_thanks";

    inline static const std::string recordKey = "text_information2";
    inline static const std::string dayMarkKey = "DialogNoti";
    inline static const std::string firstOpenKey = "firts_time_open_app";
    inline static const std::string noMoreKey = "NO_MORE";

    // True once a server message or the rate prompt was put up in this
    // screen opening.
    inline static bool shaMostrat = false;

    // The labels of the three buttons of a message type ("" = hidden):
    // main ("Button2"), second ("Button1"), third ("Button0").
    struct Buttons {
        std::string main, second, third;
    };
    static Buttons buttonsOf(int type);

    // The message request: the server address and the six query parts,
    // each value percent-encoded.
    static std::string requestAddress(const std::string& server, const std::string& lastDialogId);
    // Local midnight of a moment as 100-nanosecond ticks since 0001-01-01.
    static std::int64_t midnightTicks(std::int64_t unixSeconds);

    std::vector<std::string> getSplitInformation() const;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void showDialog();
    void create(int type, const std::string& message, const std::string& package, const std::string& id,
                const std::string& image, const std::string& url);
    void labelButtons(int type);
    void onMain(int type, const std::string& package, const std::string& id, const std::string& url);
    void onSecond();
    void onThird(int type, const std::string& package, const std::string& id);
    void downloadNotifications();
    void received(const engine::WebAnswer& answer);
    void downloadImage(std::vector<std::string> info);
    void imageReceived(const std::vector<std::string>& info, const engine::WebAnswer& answer);
    void imageDecoded(const std::vector<std::string>& info, std::optional<engine::RgbaPicture> picture,
                      std::string error);
    bool showPicture(const std::string& base64);

    std::int64_t dayGap() const;
    void saveTicks();
    void resetTicks();
    void dontShowMore(const std::string& package, const std::string& id);
    bool isDontShowMore(const std::string& package, const std::string& id) const;

    engine::Ref<engine::Object> body_;
    engine::WebRequestHandle message_;
    std::vector<engine::WebRequestHandle> images_;
    std::string pictureName_;
};
