/*
 * Looks a name up in a JSON text resource that is loaded and parsed anew on each call. Failures
 * reading it are caught here, so a caller checks for an empty string instead of handling
 * exceptions.
 */
#include "backend/networking/LibraryAddresses.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/app/Resources.h"
#include "engine/base/Debug.h"

namespace ZEV::Networking {

std::string LibraryAddresses::Get(const std::string& name) {
    try {
        const auto text = Engine::Resources::LoadText("settings/LibraryClientAddresses");
        if (text) {
            const auto settings = nlohmann::json::parse(*text);
            const auto found = settings.find(name);
            if (found != settings.end() && found->is_string()) return found->get<std::string>();
        }
    } catch (const std::exception& e) {
        std::string message = "LibraryAddresses: settings/LibraryClientAddresses could not be read: ";
        message += e.what();
        Engine::Debug::LogWarning(message);
        return "";
    }
    // Reached when the resource is missing, the name is absent or its value is not a string.
    Engine::Debug::LogWarning("LibraryAddresses: no address \"" + name + "\" in settings/LibraryClientAddresses");
    return "";
}

} // namespace ZEV::Networking
