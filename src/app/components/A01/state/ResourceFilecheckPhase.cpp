#include "app/components/A01/state/ResourceFilecheckPhase.h"

#include <filesystem>

#include "app/components/IPhaseContext.h"
#include "platform/Path.h"

namespace app::components::A01::state {

namespace {

// Anything at the path counts, a directory too; a missing path is no error. Any other failure is
// raised as the error of the operation "exists".
bool exists(const wchar_t* path) {
    const std::filesystem::path native = platform::nativePath(path);
    std::error_code error;
    bool found = std::filesystem::exists(native, error);
    if (error) {
        throw std::filesystem::filesystem_error("exists", native, error);
    }
    return found;
}

}  // namespace

bool ResourceFilecheckPhase::step(IPhaseContext* context) {
    if (!exists(NUMBER_FILE) || !exists(ALPHABET_FILE)) {
        return false;
    }
    // Deletes this phase; nothing of it is touched afterwards.
    context->changePhase(nullptr);
    return true;
}

}  // namespace app::components::A01::state
