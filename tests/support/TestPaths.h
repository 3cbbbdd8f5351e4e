// Where the tests find the built plug-in, the test host, the tools and the source tree.
#pragma once

namespace testpaths
{

inline const char* plugin()
{
    return TW_PLUGIN_PATH;
}
inline const char* vsthost()
{
    return TW_VSTHOST_PATH;
}
inline const char* rendercompare()
{
    return TW_RENDERCOMPARE_PATH;
}
inline const char* sourceDir()
{
    return TW_SOURCE_DIR;
}

#ifdef TW_TEST_PROCESSOR_PATH
inline const char* testProcessorPlugin()
{
    return TW_TEST_PROCESSOR_PATH;
}
#endif

#ifdef TW_TEST_EDITOR_PATH
inline const char* testEditorPlugin()
{
    return TW_TEST_EDITOR_PATH;
}
#endif

#ifdef TW_EDITABLE_WAVE_PATH
inline const char* editableWavePlugin()
{
    return TW_EDITABLE_WAVE_PATH;
}
#endif

#ifdef TW_BANKGEN_PATH
inline const char* bankgen()
{
    return TW_BANKGEN_PATH;
}
#endif

#ifdef TW_SKINGEN_PATH
inline const char* skingen()
{
    return TW_SKINGEN_PATH;
}
#endif

} // namespace testpaths
