# Run by CPack between installing into its staging folder and packing it: Debian keeps the programs of games
# in /usr/games, while `cmake --install` puts the program in bin/ where a user's PATH finds it. The program
# finds its content beside its own folder either way (../share/tuskara/content).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${staged}/bin/tuskara")
  message(FATAL_ERROR "the staged package holds no usr/bin/tuskara")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/tuskara" "${staged}/games/tuskara")
file(REMOVE_RECURSE "${staged}/bin")
