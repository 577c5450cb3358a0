# What `cmake --install` puts under the prefix: the executable, the game data (the source content
# the game reads merged with the generated content), the desktop entry, the icons, the AppStream
# metainfo, the man page, the licence and the notices.

# The release date of the version, from the same changelog entry (its trailer line).
file(STRINGS "${CMAKE_SOURCE_DIR}/debian/changelog" sk_trailer REGEX "^ -- " LIMIT_COUNT 1)
set(SK_RELEASE_DATE "")
if(sk_trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  set(sk_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND sk_months "${CMAKE_MATCH_2}" sk_month)
  math(EXPR sk_month "${sk_month} + 1")
  math(EXPR sk_day "${CMAKE_MATCH_1}")
  string(LENGTH "${sk_month}" n)
  if(n EQUAL 1)
    set(sk_month "0${sk_month}")
  endif()
  string(LENGTH "${sk_day}" n)
  if(n EQUAL 1)
    set(sk_day "0${sk_day}")
  endif()
  set(SK_RELEASE_DATE "${CMAKE_MATCH_3}-${sk_month}-${sk_day}")
endif()
if(NOT SK_RELEASE_DATE)
  message(FATAL_ERROR "debian/changelog: the newest entry's trailer line has no date")
endif()

set(SK_MAN_DATADIR "${CMAKE_INSTALL_PREFIX}/${SK_INSTALL_DATADIR}")
configure_file("${CMAKE_SOURCE_DIR}/dist/steel-karma.metainfo.xml.in" "${CMAKE_BINARY_DIR}/dist/steel-karma.metainfo.xml" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/dist/steel-karma.6.in" "${CMAKE_BINARY_DIR}/dist/steel-karma.6" @ONLY)

install(TARGETS steel-karma RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The scenes the game reaches: its build list (which keeps every entry, so build indices stay as
# the saves know them) and the demo's level; the developers' sample scene stays out.
file(READ "${CMAKE_SOURCE_DIR}/content/scenes/build.json" sk_build_list)
string(JSON sk_scene_count LENGTH "${sk_build_list}" scenes)
set(sk_shipped_scenes "${CMAKE_SOURCE_DIR}/content/scenes/build.json" "${CMAKE_SOURCE_DIR}/content/scenes/testlevel.json")
math(EXPR sk_last "${sk_scene_count} - 1")
foreach(i RANGE ${sk_last})
  string(JSON sk_scene GET "${sk_build_list}" scenes ${i})
  if(NOT sk_scene STREQUAL "sample")
    list(APPEND sk_shipped_scenes "${CMAKE_SOURCE_DIR}/content/scenes/${sk_scene}.json")
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/scenes/build.json")
install(FILES ${sk_shipped_scenes} DESTINATION "${SK_INSTALL_DATADIR}/scenes")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/templates" "${CMAKE_SOURCE_DIR}/content/clips"
  DESTINATION "${SK_INSTALL_DATADIR}" PATTERN "Sample" EXCLUDE)
# The music's source WAVs (sound_masters) are the build's reference for the sound tests, not data.
install(DIRECTORY "${SK_GENERATED_DIR}/" DESTINATION "${SK_INSTALL_DATADIR}"
  PATTERN "icons" EXCLUDE PATTERN "sound_masters" EXCLUDE PATTERN ".*.stamp" EXCLUDE)

install(DIRECTORY "${SK_GENERATED_DIR}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" PATTERN ".*.stamp" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/dist/steel-karma.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/dist/steel-karma.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_BINARY_DIR}/dist/steel-karma.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_SOURCE_DIR}/THIRD_PARTY_NOTICES.md"
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/steel-karma")
