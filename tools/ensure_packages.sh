# Sourced by the project's scripts: installs the Debian packages the build
# needs and the tests use (edid-decode checks the wizard's EDIDs) when one of them is missing.
DEZA_PACKAGES=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev python3
               libqt6svg6 qt6-qpa-plugins fonts-open-sans openssl ca-certificates
               clang libclang-rt-14-dev edid-decode)

deza_ensure_packages()
{
    # One query for the whole list: a package missing from the answer, or
    # not fully installed, is missing.
    local installed
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${DEZA_PACKAGES[@]}" 2>/dev/null || true)
    local missing=()
    local package
    for package in "${DEZA_PACKAGES[@]}"; do
        if ! grep -q "^$package ii" <<<"$installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing missing packages: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
