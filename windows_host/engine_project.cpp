/*
 * Builds the engine's file paths from one data folder and lays a project out as the C structure
 * the engine reads. Description copies no text: its pointers lead into the project's own strings.
 */
#include "engine_project.h"

namespace zelvano::host {

EngineProject::EngineProject(const std::wstring &dataFolder)
    : m_assetsPath(dataFolder + L"\\tavrin_assets")
    , m_icuDataPath(dataFolder + L"\\icudtl.dat")
    , m_appLibraryPath(dataFolder + L"\\app.so")
{}

EngineProject::Description::Description(const EngineProject &project)
{
    m_arguments.reserve(project.m_arguments.size());
    for (const std::string &argument : project.m_arguments) {
        m_arguments.push_back(argument.c_str());
    }
    m_project.structSize = sizeof m_project;
    m_project.assetsPath = project.m_assetsPath.c_str();
    m_project.icuDataPath = project.m_icuDataPath.c_str();
    m_project.appLibraryPath = project.m_appLibraryPath.c_str();
    m_project.entryPoint = "";
    // Count and pointer are taken only now that the vector is full, since growth could move its
    // array.
    m_project.argumentCount = static_cast<int>(m_arguments.size());
    // Without arguments the engine gets no vector at all.
    m_project.arguments = m_arguments.empty() ? nullptr : m_arguments.data();
    m_project.switchCount = 0;
    m_project.switches = nullptr;
}

} // namespace zelvano::host
