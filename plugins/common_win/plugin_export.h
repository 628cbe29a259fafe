// Marks the one registration function that each Windows platform plugin library exports.
#pragma once

#if defined(TAVRIN_PLUGIN_BUILD)
#define TAVRIN_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TAVRIN_PLUGIN_EXPORT __declspec(dllimport)
#endif
