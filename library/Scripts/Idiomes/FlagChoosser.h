#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A button that shows the flag of the current language, whatever changed
// it, and opens the language dialog ("DialogChangeLanguage"/"Body").
class FlagChoosser : public engine::Component {
public:
    inline static const std::string dialogName = "DialogChangeLanguage";

    // Picture names: 0 en, 1 es, 2 fr, 3 pt, 4 it, 5 de, 6 nl, 7 ca, 8 ru.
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
