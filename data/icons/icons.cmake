# SPDX-License-Identifier: MIT
# The program's icon, named in one place: its name in the desktop's icon theme (installed as
# share/icons/hicolor/SIZExSIZE/apps/NAME.png), its sizes, and the PNG drawn for each size (by
# render.sh). The install rules (data/CMakeLists.txt) and the copy built into the program
# (src/desktop/CMakeLists.txt) both read these lines, so renaming the icon is a change here.
set(PELISATO_ICON_NAME ${PELISATO_APP_ID})
set(PELISATO_ICON_SIZES 16 32 48)

# pelisato_icon_png(SIZE VAR): sets VAR to the PNG drawn for SIZE pixels.
function(pelisato_icon_png size var)
  set(${var} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pelisato-${size}.png PARENT_SCOPE)
endfunction()
