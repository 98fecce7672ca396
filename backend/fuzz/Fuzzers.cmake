# libFuzzer targets on the frame codec and cutter, the upgrade response reader and the cross-promotion
# reply parser (cmake/Fuzz.cmake builds and runs them).
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)
set(dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
ktvr_fuzz_target(NAME BackendFuzz.Frames FUZZER ${dir}/FrameFuzzer.cpp
  SOURCES backend/client/FrameCodec.cpp backend/client/FrameCutter.cpp
  SEEDS ${dir}/seeds/frames TIME 5 TIMEOUT 2 RSS_MB 1024 MAX_LEN 8192)
ktvr_fuzz_target(NAME BackendFuzz.HttpResponse FUZZER ${dir}/HttpResponseFuzzer.cpp
  SOURCES backend/client/HttpResponse.cpp engine/base/Text.cpp
  SEEDS ${dir}/seeds/http TIME 5 TIMEOUT 2 RSS_MB 1024 MAX_LEN 4096)
# The parser shares its source with the download's coroutine, which a fuzz program keeps (its frame
# and the connection's table refer to it), so the web requests come along.
file(GLOB web CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/engine/web/*.cpp
     ${PROJECT_SOURCE_DIR}/backend/networking/*.cpp)
ktvr_fuzz_target(NAME BackendFuzz.CrosspromoReply FUZZER ${dir}/CrosspromoFuzzer.cpp
  SOURCES backend/crosspromo/CrosspromoConnectionDownload.cpp backend/crosspromo/CrosspromoConnection.cpp
          backend/crosspromo/CrosspromoDefinition.cpp ${web} engine/render/Texture.cpp engine/render/ImageDecoder.cpp
          engine/render/ImageHeader.cpp engine/audio/AudioClip.cpp engine/audio/WavHeader.cpp ${KTVR_FUZZ_ENGINE_CORE}
  LINK ${KTVR_FUZZ_ENGINE_LINK} -lssl -lcrypto -lpng -ljpeg
  SEEDS ${dir}/seeds/crosspromo TIME 5 TIMEOUT 2 RSS_MB 1024 MAX_LEN 8192)
