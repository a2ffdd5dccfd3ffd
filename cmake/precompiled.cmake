# Precompiled headers: every source of the program includes much the same
# Qt and standard headers, and reading them is most of what compiling a
# source costs. Every source starts from the precompiled set its target can
# use (about half the build time).
option(CIFRALA_PCH "Precompile the common Qt and standard headers" ON)

set(CIFRALA_PCH_STANDARD <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
  <optional> <set> <string> <utility> <vector>)
set(CIFRALA_PCH_CORE <QChar> <QHash> <QList> <QMap> <QObject> <QString> <QStringList>
  <QTimer> <QVariant>)
set(CIFRALA_PCH_WIDGETS <QApplication> <QCheckBox> <QColor> <QComboBox> <QDialog> <QFont>
  <QFontMetrics> <QFrame> <QGroupBox> <QImage> <QLabel> <QLineEdit> <QPainter> <QPen>
  <QPixmap> <QPointer> <QPushButton> <QRadioButton> <QRect> <QSpinBox> <QToolButton>
  <QWidget>)

# The headers of each set are precompiled once, by a small target of their
# own, and every target of that kind reuses the result (REUSE_FROM): the
# sets then cost three compilations instead of one per target. The owner
# links what its users link, so that the compiler accepts its header for
# them (same definitions of the macros the headers test).
function(cifrala_pch_owner kind owner)
  set(headers ${CIFRALA_PCH_STANDARD} ${CIFRALA_PCH_CORE})
  if(kind STREQUAL "WIDGETS" OR kind STREQUAL "TEST")
    list(APPEND headers ${CIFRALA_PCH_WIDGETS})
  endif()
  if(kind STREQUAL "TEST")
    list(APPEND headers <QTest> <gtest/gtest.h>)
  endif()
  add_library(${owner} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_owner.cpp)
  target_compile_definitions(${owner} PUBLIC QT_NO_KEYWORDS)
  if(kind STREQUAL "CORE")
    target_link_libraries(${owner} PUBLIC Qt6::Core)
  elseif(kind STREQUAL "WIDGETS")
    target_link_libraries(${owner} PUBLIC Qt6::Widgets)
  else()
    target_link_libraries(${owner} PUBLIC Qt6::Widgets Qt6::Test GTest::gtest)
  endif()
  target_precompile_headers(${owner} PRIVATE ${headers})
endfunction()

# cifrala_precompile(target CORE|WIDGETS|TEST): the headers a target that
# links Qt Core only, the widgets, or the widgets and QtTest starts from.
function(cifrala_precompile target kind)
  if(NOT CIFRALA_PCH)
    return()
  endif()
  string(TOLOWER "cifrala_pch_${kind}" owner)
  if(NOT TARGET ${owner})
    cifrala_pch_owner(${kind} ${owner})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()
