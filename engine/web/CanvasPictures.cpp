/*
 * Keeps decoded pictures in one page-side map under string keys, filled by two routes: PNG files
 * decoded in the background after preload(), and RGBA pictures uploaded when key() first meets
 * them. The C++ side holds names and keys, never the decoded bitmaps. While decoding runs, the
 * page tracks the unfinished paths, so that decoded() can hold back a frame that needs one and
 * key() can tell a late picture from a missing one.
 */
#include "engine/web/CanvasPictures.h"

#include <emscripten.h>

#include "engine/core/Context.h"

EM_JS(void, septet_pictures_preload, (const char* folderText), {
    const folder = UTF8ToString(folderText);
    const pictures = Module.septetPictures || (Module.septetPictures = new Map());
    const state = Module.septetPicturesState = {pending: 0, waiting: new Set()};
    let names = [];
    try {
        names = FS.readdir(folder).filter(function(name) { return name.slice(-4) === ".png"; });
    } catch (error) {
        // The list of names stays empty, so nothing is pending and the game starts without these
        // pictures.
        console.error("septet: cannot list the pictures of " + folder + ": " + error);
    }
    // An image decoder takes the bytes as they are, without a trip through
    // a blob (which takes the browser twice as long at start).
    const decode = typeof ImageDecoder === "function" ? function(bytes) {
        const decoder = new ImageDecoder({"data": bytes, "type": "image/png"});
        return decoder.decode().then(function(result) {
            const frame = result["image"];
            // The frame and the decoder hold memory outside the garbage collector's reach, so both
            // are closed once the bitmap is made, and also when making it fails.
            return createImageBitmap(frame).finally(function() {
                frame.close();
                decoder.close();
            });
        });
    } : function(bytes) { return createImageBitmap(new Blob([bytes], {"type": "image/png"})); };
    names.forEach(function(name) {
        const path = folder + "/" + name;
        // Counted before decoding begins, so a check made right after preload() already sees the
        // file as waiting.
        state.pending++;
        state.waiting.add(path);
        // A failure is logged and handled here, so the step that follows runs either way and the
        // pending count still reaches zero.
        decode(FS.readFile(path)).then(function(bitmap) { pictures.set(path, bitmap); },
                                     function(error) { console.error("septet: cannot decode " + path + ": " + error); })
            .then(function() {
                state.pending--;
                state.waiting.delete(path);
                if (Module.septetWake) Module.septetWake();
            });
    });
});

EM_JS(int, septet_pictures_pending, (), {
    const state = Module.septetPicturesState;
    return state ? state.pending : 0;
});

EM_JS(int, septet_pictures_waiting, (const char* path), {
    const state = Module.septetPicturesState;
    return state && state.waiting.has(UTF8ToString(path)) ? 1 : 0;
});

EM_JS(int, septet_pictures_has, (const char* key), {
    return Module.septetPictures && Module.septetPictures.has(UTF8ToString(key)) ? 1 : 0;
});

// Stores raw pixels, four bytes each, as a canvas that can be drawn like a bitmap. The bytes are
// copied out of the program's memory, so the caller may free or change them afterwards.
EM_JS(void, septet_pictures_put_rgba, (const char* key, int width, int height, const unsigned char* rgba), {
    const pictures = Module.septetPictures || (Module.septetPictures = new Map());
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const pixels = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)), width, height);
    canvas.getContext("2d").putImageData(pixels, 0, 0);
    pictures.set(UTF8ToString(key), canvas);
});

namespace engine {

void CanvasPictures::preload(const std::filesystem::path& folder) { septet_pictures_preload(folder.c_str()); }

bool CanvasPictures::settled() const { return septet_pictures_pending() == 0; }

bool CanvasPictures::decoded(const DisplayList& list) const {
    // Saves walking the list on each frame once loading is over.
    if (settled()) return true;
    for (const DrawItem& item : list.items()) {
        // Shelf pictures are uploaded at once when drawn, so there is nothing to wait for.
        if (item.kind != DrawItem::Kind::Picture || ctx().pictures().find(item.sprite)) continue;
        const auto path = ctx().resources().picturePath(item.sprite);
        // A path that is neither decoded nor waiting has failed or was not preloaded; waiting for
        // it would hold the frame for good.
        if (path && septet_pictures_waiting(path->c_str())) return false;
    }
    return true;
}

// Looks on the shelf first, so a picture made by the game wins over a file of the same name. File
// lookups are remembered, misses included. The returned references stay valid because map and set
// entries do not move.
const std::string& CanvasPictures::key(std::string_view name) {
    static const std::string none;
    if (const RgbaPicture* made = ctx().pictures().find(name)) {
        // A shelf name is never reused for another picture.
        auto [it, added] = shelved_.emplace(name);
        // Uploads on the first meeting alone, and when the buffer holds exactly width times height
        // times 4 bytes: a 2 by 3 picture needs 24.
        if (added && made->width > 0 && made->height > 0 &&
            made->rgba.size() == static_cast<std::size_t>(made->width) * made->height * 4)
            septet_pictures_put_rgba(it->c_str(), made->width, made->height, made->rgba.data());
        return *it;
    }
    auto it = keys_.find(name);
    if (it == keys_.end()) {
        const auto path = ctx().resources().picturePath(name);
        std::string key = path && septet_pictures_has(path->c_str()) ? path->string() : std::string();
        // Still decoding: drawn plain this time and looked for again.
        if (key.empty() && path && septet_pictures_waiting(path->c_str())) return none;
        // The miss is stored next, so the warning comes once per name and not once per frame.
        if (key.empty()) log().write(LogLevel::Warning, "No picture named '" + std::string(name) + "'");
        it = keys_.emplace(std::string(name), std::move(key)).first;
    }
    return it->second.empty() ? none : it->second;
}

}  // namespace engine
