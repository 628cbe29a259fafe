// The engine project: where the application's data lies and which arguments its entry receives.
#pragma once

#include <string>
#include <tavrin/tavrin_engine.h>
#include <vector>

namespace zelvano::host {

// Describes the application to the engine: asset folder, ICU data file and application library inside one
// data folder, and the UTF-8 arguments for the application's entry. Paths stay relative; the engine resolves
// them against the folder of the program file.
class EngineProject {
public:
    explicit EngineProject(const std::wstring &dataFolder);

    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    [[nodiscard]] const std::vector<std::string> &Arguments() const { return m_arguments; }
    [[nodiscard]] const std::wstring &AssetsPath() const { return m_assetsPath; }
    [[nodiscard]] const std::wstring &IcuDataPath() const { return m_icuDataPath; }
    [[nodiscard]] const std::wstring &AppLibraryPath() const { return m_appLibraryPath; }

    // The C form of a project, pointing into the project it was made from, which must outlive it unchanged.
    class Description {
    public:
        explicit Description(const EngineProject &project);
        Description(const Description &) = delete;
        Description &operator=(const Description &) = delete;

        [[nodiscard]] const TavrinEngineProject *Get() const { return &m_project; }

    private:
        std::vector<const char *> m_arguments;
        TavrinEngineProject m_project{};
    };

private:
    std::wstring m_assetsPath;
    std::wstring m_icuDataPath;
    std::wstring m_appLibraryPath;
    std::vector<std::string> m_arguments;
};

} // namespace zelvano::host
