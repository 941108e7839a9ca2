# Installs the build into a fresh prefix and checks that the desktop finds
# there what it needs: the program, its desktop entry, its metainfo with the
# maker's settings filled in, and its icon in every size drawn (each PNG as
# large as its folder says).
#   cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=... -P installed_tree.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(share "${PREFIX}/${DATADIR}")
set(icons "${share}/icons/hicolor")
foreach(file
    "${PREFIX}/${BINDIR}/drillwick"
    "${share}/drillwick/Drillwick48.png"
    "${share}/applications/org.example.drillwick.desktop"
    "${share}/metainfo/org.example.drillwick.metainfo.xml"
    "${icons}/scalable/apps/drillwick.svg")
  if(NOT EXISTS "${file}")
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

file(READ "${share}/metainfo/org.example.drillwick.metainfo.xml" metainfo)
if(metainfo MATCHES "@[A-Z_]+@")
  message(SEND_ERROR "a setting is not filled in the metainfo: ${CMAKE_MATCH_0}")
endif()

foreach(size 16 22 32 48 64 128 256)
  set(png "${icons}/${size}x${size}/apps/drillwick.png")
  if(NOT EXISTS "${png}")
    message(SEND_ERROR "not installed: ${png}")
    continue()
  endif()
  # Width and height are the first two fields of the PNG header chunk.
  file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(SEND_ERROR "${png} is ${width} x ${height}")
  endif()
endforeach()
