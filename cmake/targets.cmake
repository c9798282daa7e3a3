# A folder is a library: whatever lies in it is built, and its link line says what it may include.

# The sources below `folder`, less those of the other system.
function(tarvolen_glob result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(WIN32)
        list(FILTER files EXCLUDE REGEX "^${folder}/(.*/)?linux/")
    else()
        list(FILTER files EXCLUDE REGEX "^${folder}/(.*/)?windows/")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(tarvolen_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Qt's headers are most of the compile time, so each floor has them precompiled.
set(TARVOLEN_CORE_HEADERS
    <algorithm> <chrono> <functional> <memory> <optional> <stop_token> <vector>
    <QCoreApplication> <QDateTime> <QDir> <QFileInfo> <QHash> <QObject> <QStringList> <QTimer> <QVariant>)
set(TARVOLEN_WIDGET_HEADERS
    ${TARVOLEN_CORE_HEADERS} <QAbstractItemView> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox>
    <QFormLayout> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QWidget> <QtGui/qevent.h>)

function(tarvolen_library_from_sources name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK;HEADERS" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    # CMake would not run moc again merely because the glob has found a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# tarvolen_library(<name> [WIDGETS] LINK <libraries> [UI_LINK <libraries>])
# Builds the current folder as <name> and, with UI_LINK, its ui/ folder as <name>_ui.
# A main.cpp is left to the folder's program.
function(tarvolen_library name)
    cmake_parse_arguments(arg "WIDGETS" "" "LINK;UI_LINK" ${ARGN})
    tarvolen_glob(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)

    if(arg_UI_LINK)
        tarvolen_glob(pages ${CMAKE_CURRENT_SOURCE_DIR}/ui)
        if(pages)
            list(REMOVE_ITEM sources ${pages})
            tarvolen_library_from_sources(${name}_ui SOURCES ${pages} LINK ${name} ${arg_UI_LINK}
                                          HEADERS ${TARVOLEN_WIDGET_HEADERS})
        else()
            add_library(${name}_ui INTERFACE)
            target_link_libraries(${name}_ui INTERFACE ${name} ${arg_UI_LINK})
        endif()
    endif()

    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_LINK})
    elseif(arg_WIDGETS)
        tarvolen_library_from_sources(${name} SOURCES ${sources} LINK ${arg_LINK} HEADERS ${TARVOLEN_WIDGET_HEADERS})
    else()
        tarvolen_library_from_sources(${name} SOURCES ${sources} LINK ${arg_LINK} HEADERS ${TARVOLEN_CORE_HEADERS})
    endif()
endfunction()

# tarvolen_tests(<name> LINK <libraries>): builds the current folder as the program <name>-tests.
# A fixture/ folder is left to a program of its own, which the tests run.
function(tarvolen_tests name)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    tarvolen_glob(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/fixture/")
    if(NOT sources)
        return()
    endif()
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE test_main ${arg_LINK})
    target_precompile_headers(${name}-tests PRIVATE ${TARVOLEN_CORE_HEADERS} <QWidget> <gmock/gmock.h>)
    # Tests gain nothing from the optimiser, which would double their compile time.
    target_compile_options(${name}-tests PRIVATE -O0)
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 240)
endfunction()
