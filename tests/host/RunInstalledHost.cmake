# Installs the SDK into a fresh prefix, builds the sample host against it with
# find_package(Bcf) and runs it.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${WORK_DIR}/prefix
  RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "install failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/host -B ${WORK_DIR}/build
  -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DSANITIZE=${SANITIZE}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "configuring the host failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "building the host failed")
endif()
execute_process(COMMAND ${WORK_DIR}/build/installed_host RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "the host failed: ${result}")
endif()
execute_process(COMMAND ${WORK_DIR}/build/installed_modern_host ${WORK_DIR}/modern.bcf RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "the modern host failed: ${result}")
endif()
