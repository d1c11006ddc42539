# Fitting the head guides to a face: dlib's face detector and landmark predictor, OpenCV's
# solvePnP. A library of its own so dlib's headers (heavy to compile) and its link stay out
# of the rest of the engine; only FaceLandmarkDetector.cpp includes them.
find_package(dlib REQUIRED)
add_library(quillmere_facefit STATIC
  facefit/FaceLandmarkDetector.h facefit/FaceLandmarkDetector.cpp
  facefit/HeadPoseFit.h facefit/HeadPoseFit.cpp
  facefit/FaceFitter.h facefit/FaceFitter.cpp
)
target_link_libraries(quillmere_facefit PUBLIC Quillmere::engine opencv_calib3d PRIVATE dlib::dlib)
add_library(Quillmere::facefit ALIAS quillmere_facefit)
