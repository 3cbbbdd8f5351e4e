# The JUCE modules, compiled once into one static library that the plug-in, the tests and
# the tools link. Consumers get JUCE's include folders as system folders, so that JUCE's
# own warnings stay out of our builds.

add_library(tw_juce STATIC)

target_link_libraries(tw_juce
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_audio_basics
        juce::juce_audio_devices
        juce::juce_audio_formats
        juce::juce_audio_processors
        juce_vst2_sdk
    PUBLIC
        juce::juce_recommended_config_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS)

target_compile_definitions(tw_juce
    PUBLIC
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_FORCE_USE_LEGACY_PARAM_IDS=1
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_PLUGINHOST_VST=1
        JUCE_PLUGINHOST_VST3=0
        JUCE_PLUGINHOST_LADSPA=0
        JUCE_PLUGINHOST_LV2=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
    INTERFACE
        $<TARGET_PROPERTY:tw_juce,COMPILE_DEFINITIONS>)

target_include_directories(tw_juce SYSTEM
    INTERFACE
        $<TARGET_PROPERTY:tw_juce,INCLUDE_DIRECTORIES>)

target_compile_options(tw_juce PRIVATE -w)
