#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/ImageCodec.h"
#include "engine/services/WebRequests.h"

// The "More games" dialog: fills its entries ("Body/ImageBackground/List/
// Entry0"...; each a button with a "Text" label and an "Image") from the
// more-games list, one entry a line. A line reads "name|package|picture":
// the button opens the package's store page; the picture, when named, is
// fetched from the list's "img/" folder. Lines with a bad package are left
// out.
class MoreGamesDialog : public engine::Component {
public:
    struct Entry {
        std::string name, package, picture;
    };
    // Nothing for an empty line or one without a valid package.
    static std::optional<Entry> parse(const std::string& line);

    void fill(const std::vector<std::string>& lines);
    std::size_t shown() const { return shown_; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void fetchPicture(engine::Object& entry, const std::string& picture);
    void pictureDecoded(const engine::Ref<engine::Object>& target, std::optional<engine::RgbaPicture> decoded,
                        const std::string& error);

    std::size_t shown_ = 0;
    std::vector<engine::WebRequestHandle> pictures_;
    std::vector<std::string> pictureNames_;
};
