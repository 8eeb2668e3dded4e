#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A button that shows the flag of the current language, whatever changed
// it, and opens the language dialog ("DialogChangeLanguage"/"Body").
class FlagChoosser : public engine::Component {
public:
    inline static const std::string dialogName = "DialogChangeLanguage";

    // The languages of the pictures in banderas, in their order.
    static constexpr std::array<std::string_view, 9> flagOrder{"en", "es", "fr", "pt", "it", "de", "nl", "ca", "ru"};
    // Picture names, one a language of flagOrder.
    std::vector<std::string> banderas;
    // The language whose flag is shown now.
    std::string idioma;
    // The image that shows the flag; the object's own when left empty.
    engine::Ref<engine::Image> imageFlag;

    // The entry of banderas for a code; 0 for a code with no flag.
    static std::size_t flagIndex(const std::string& code);
    void openDialog();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void refreshFlag();
};
