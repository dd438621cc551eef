# The Debian 12 packages that each script needs. Sourced by common.sh.

build_packages=(
    build-essential ccache cmake ninja-build pkg-config
    juce-modules-source fst-dev dpf-source libgtest-dev
    libasound2-dev libcurl4-openssl-dev libexpat1-dev libflac-dev libfreetype-dev libgl-dev libjpeg-dev libpng-dev zlib1g-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
)

display_packages=(xvfb xauth openbox libgl1-mesa-dri)

test_packages=("${display_packages[@]}" sox)

bench_packages=("${display_packages[@]}" libzita-convolver-dev)

picture_packages=(pngquant)

format_packages=(clang-format)

windows_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev nasm dpkg-dev wine64)

qtractor_packages=(qtractor)

ardour_packages=(ardour sox)

sanitizer_packages=(clang-16 libclang-rt-16-dev llvm-16)
